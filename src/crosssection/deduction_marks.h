#pragma once
// Which stakes of the computation range lie in or run into an earthwork deduction.

class CHdm;

// Marks the records of the computation range against the deduction ranges met between from and
// to: d + 1 on the last stake before range d starts, -(d + 1) on every stake strictly inside it.
void MarkDeductionStakes(CHdm& model, double from, double to);
