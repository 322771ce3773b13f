#pragma once
// Stores of the data-input view that take any grid, so that a test sees what follows a store (the
// compute, a notice) on whatever rows the grid holds, without the owner's model changing. The
// stores replaced are put back when the object goes.

#include "datainput/data_kind_table.h"
#include "datainput/data_view.h"

#include <map>
#include <string>

class CAcceptingStores {
public:
    CAcceptingStores() = default;
    CAcceptingStores(const CAcceptingStores&) = delete;
    CAcceptingStores& operator=(const CAcceptingStores&) = delete;
    ~CAcceptingStores()
    {
        for (const auto& [family, store] : m_saved)
            CDataView::SetStoreFunction(family.c_str(), store);
    }

    // The store of a key's family (a numbered kind's prefix) accepts from now on.
    void Accept(const CString& key)
    {
        const CDataKindRow* kind = FindDataKind(key);
        const std::string family = kind ? kind->key : key.str();
        if (!m_saved.count(family))
            m_saved[family] = CDataView::GetStoreFunction(family.c_str());
        CDataView::SetStoreFunction(family.c_str(), [](CDataView&, int) { return 1; });
    }

private:
    std::map<std::string, CDataView::StoreFunction> m_saved;
};
