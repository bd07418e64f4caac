/*
 * Turns the address macros the build must define into the program's shared constants, and refuses
 * to compile when one is missing.
 */
#include "localisation/project_info.h"

// The build defines them (src/localisation/CMakeLists.txt) after checking their shape.
#if !defined(QUADRIVIA_CONTACT_EMAIL) || !defined(QUADRIVIA_HOME_PAGE) || !defined(QUADRIVIA_PAGE_ADDRESS)
#error "QUADRIVIA_CONTACT_EMAIL, QUADRIVIA_HOME_PAGE and QUADRIVIA_PAGE_ADDRESS come from the build"
#endif

namespace quadrivia::project
{

const char* const kHomePage = QUADRIVIA_HOME_PAGE;
const char* const kSite = QUADRIVIA_HOME_PAGE;
const char* const kEmail = QUADRIVIA_CONTACT_EMAIL;
// Adjacent literals join at compile time, so the macro must be a quoted string.
const char* const kMailtoLink = "mailto:" QUADRIVIA_CONTACT_EMAIL;
const char* const kPageAddress = QUADRIVIA_PAGE_ADDRESS;

} // namespace quadrivia::project
