/*
 * Keeps QUADRIVIA_SOURCE_DIR in one string, built on the first call.
 */
#include "source_dir.h"

namespace quadrivia
{
const std::string& TestSourceDir()
{
    static const std::string dir = QUADRIVIA_SOURCE_DIR;
    return dir;
}
} // namespace quadrivia
