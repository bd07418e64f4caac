#include "localisation/project_info.h"

// The build defines both (src/localisation/CMakeLists.txt) after checking their shape.
#if !defined(QUADRIVIA_CONTACT_EMAIL) || !defined(QUADRIVIA_HOME_PAGE)
#error "QUADRIVIA_CONTACT_EMAIL and QUADRIVIA_HOME_PAGE come from the build"
#endif

namespace quadrivia::project
{

const char* const kHomePage = QUADRIVIA_HOME_PAGE;
const char* const kSite = QUADRIVIA_HOME_PAGE;
const char* const kEmail = QUADRIVIA_CONTACT_EMAIL;
const char* const kMailtoLink = "mailto:" QUADRIVIA_CONTACT_EMAIL;

} // namespace quadrivia::project
