#pragma once
// The maker's web page: the About box links to it, the help pages and the help tree open it, and
// so does the frame's command "访问官方网站".

inline constexpr const char* kMakerWebPage = "https://www.orvane.example/tesselin";
