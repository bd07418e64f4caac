#pragma once
// The program's own addresses and names, in one place: the e-mail link and the home page of the
// help menu, the site of the About window, the intro's credit lines.
namespace quadrivia::project
{

// The addresses are the builder's: QUADRIVIA_CONTACT_EMAIL and QUADRIVIA_HOME_PAGE (see the
// README). Their defaults lie under example.org, a domain kept for examples, so that a build
// nobody configured sends no pupil's mail to a stranger's domain.
extern const char* const kHomePage;
extern const char* const kSite;
extern const char* const kEmail;
extern const char* const kMailtoLink;
// Where the web page is served (QUADRIVIA_PAGE_ADDRESS): the worksheets' QR codes open it.
extern const char* const kPageAddress;

// Who wrote the program, as the intro's credit line and the About window name it, the same in
// every language; its initials head the home-page command of the help menu. The school line
// names no school: the program is for any ("for the use of schools", which the About page
// translates). Like every text of the core these are Windows-1252 bytes, and every window reads
// them as such (FromCp1252).
inline constexpr const char* kAuthors = "Team Quadrivia";
inline constexpr const char* kAuthorInitials = "T. & Q.";
inline constexpr const char* kSchool = "Ad usum scholarum";

} // namespace quadrivia::project
