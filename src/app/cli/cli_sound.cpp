// quadrivia-cli sound: the curve heard, as a WAV file a teacher can share.
#include "classroom/plot_sound.h"
#include "cli_args.h"
#include "cli_commands.h"
#include "cli_output.h"
#include "solver/solution_texts.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

namespace quadrivia::cli
{
namespace
{

// The limits quoted for x and y follow from the 1024 x 700 area fixed in RunSound, at 20 pixels a
// unit. The origin is at column 256 of 512, so x runs from -256/20 = -12.8 to 255/20 = 12.75; it
// is at row 350 of 700, so y runs from -349/20 = -17.45 to 350/20 = 17.5. Another area there would
// need other numbers here.
constexpr const char* kSoundHelp
    = "Usage: quadrivia-cli sound A B C -o FILE.wav\n"
      "\n"
      "Writes the curve y = ax\xC2\xB2 + bx + c as sound, played from the plot's left edge to its right\n"
      "one in four seconds, for a pupil who cannot see the plot: the pitch follows y (220 Hz at\n"
      "the plot's foot, three octaves higher at its top), the tone is pure where the trinomial\n"
      "is positive (the aqua curve) and buzzes where it is zero or negative (the yellow curve),\n"
      "and a click marks each root. The plot is the one 'quadrivia-cli plot' draws by default,\n"
      "x from -12.8 to 12.75 and y from -17.45 to 17.5. The file is 16-bit mono PCM at\n"
      "22050 Hz; the main window plays the same samples for its own plot.\n"
      "\n"
      "A, B and C are the coefficients as you would type them: 1, -2, 0.05, -6.00 (a comma is\n"
      "accepted as the decimal point). Each must be a multiple of 0.01 between -6 and 6.\n"
      "\n"
      "Options:\n"
      "  -o FILE.wav  the file to write (required)\n"
      "  --help       print this help.\n"
      "\n" QUADRIVIA_CLI_OUTPUT_FILE_RULE "\n"
      "Exit status: 0 on success, 2 when an argument is wrong, 3 when the file cannot be\n"
      "written.\n";

// Puts "sound" into the message and gives RunSound the status to return.
int SoundUsageError(const std::string& message)
{
    return cli::UsageError("sound", message);
}

} // namespace

// Checks everything first, then makes the whole recording in memory and writes it in one step.
// Standard output is used for the help alone.
int RunSound(const Args& args)
{
    std::string output;
    CoefficientArgs coefficients;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kSoundHelp, stdout);
            return 0;
        }
        if (arg == "-o" || arg == "--output") {
            // Guards the args[++i] below, which would otherwise read past the end when -o is the
            // last argument. Advancing i there also keeps the file name from being read as a
            // coefficient.
            if (i + 1 >= args.size()) {
                return SoundUsageError("-o needs a file name");
            }
            output = args[++i];
        } else if (const auto error = coefficients.Add(arg)) {
            return SoundUsageError(*error);
        }
    }
    // Placed ahead of the file name test so that missing coefficients are reported first when both
    // are absent.
    if (const auto error = coefficients.MissingError()) {
        return SoundUsageError(*error);
    }
    if (output.empty()) {
        return SoundUsageError("no output file: give -o FILE.wav");
    }
    std::array<int, 3> positions {};
    if (const auto error = coefficients.Positions(positions)) {
        return SoundUsageError(*error);
    }
    // The plot of the default client area of 1024 x 700, as the plot command draws it.
    const TraceRange range = TraceRangeOf(1024 / 4, 700 / 2, 1024 / 2, 700);
    // The samples depend on the range as well as on the coefficients: it tells which stretch of
    // the curve is heard and which heights bound the pitch.
    const std::string wav
        = WaveFile(TraceSamples(InputFromPositions(positions[0], positions[1], positions[2]), range));
    // A false result means the reason has already been printed, so it is only turned into exit
    // status 3.
    return WriteOutputFile("sound", output, wav) ? 0 : kOutputNotWritten;
}

} // namespace quadrivia::cli
