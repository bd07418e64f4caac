// The localisation's meetings with the disk: a language file chosen from the menu (read,
// checked and taken into the tables), the whole start-up with a settings file that asks for a
// language file, and the settings record read at start-up and written on close. Each disk
// case has an in-memory twin, so the cost of the file system and the cost of our own work can
// be told apart.
//
// The language file is one we ship (lang/qdvdeutsch.lng) when the source tree has it, and
// otherwise a well-formed 118-line file written for the run. Everything the benchmarks write
// goes to a fresh temporary folder, removed at the end.
#include "localisation/language_file.h"
#include "localisation/localisation_state.h"
#include "localisation/settings_state.h"
#include "localisation/startup.h"
#include "localisation/startup_files.h"
#include "storage/settings_file.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <unistd.h>

namespace
{

namespace fs = std::filesystem;
using namespace quadrivia;

constexpr std::string_view kLanguageFileName = "qdvdeutsch.lng";

std::string ReadWhole(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteWhole(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(1);
    }
}

std::string GeneratedLanguageFile()
{
    std::string text;
    for (std::size_t line = 0; line < kLanguageFileLines; ++line) {
        text += line == kMarkerLine ? std::string("### m")
                                    : "## " + std::string(40, 'a' + static_cast<char>(line % 26));
        text += "\r\n";
    }
    return text;
}

// The run's temporary folder with a language file and a settings file that asks for it.
class Workspace
{
public:
    Workspace()
    {
        m_folder = fs::temp_directory_path() / ("quadrivia-bench-" + std::to_string(::getpid()));
        fs::create_directories(m_folder);
        const fs::path shipped = fs::path(__FILE__).parent_path().parent_path() / "lang" / kLanguageFileName;
        m_languageBytes = fs::is_regular_file(shipped) ? ReadWhole(shipped) : GeneratedLanguageFile();
        m_source = fs::is_regular_file(shipped) ? "shipped lang/qdvdeutsch.lng" : "generated 118-line file";
        WriteWhole(m_folder / kLanguageFileName, m_languageBytes);
        m_settingsBytes
            = EncodeSettingsRecord(SettingsFileRecord { 1, Loaded, std::string(kLanguageFileName) });
        WriteWhole(m_folder / kSettingsFileName, m_settingsBytes);

        LocalisationState check;
        if (!LoadChosenLanguageFile(check, kLanguageFileName, m_folder).accepted()) {
            std::fprintf(stderr, "the benchmark's language file is not accepted\n");
            std::exit(1);
        }
    }
    ~Workspace()
    {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    const fs::path& folder() const { return m_folder; }
    const std::string& languageBytes() const { return m_languageBytes; }
    const std::string& settingsBytes() const { return m_settingsBytes; }
    const char* source() const { return m_source; }

private:
    fs::path m_folder;
    std::string m_languageBytes;
    std::string m_settingsBytes;
    const char* m_source = "";
};

Workspace& Files()
{
    static Workspace workspace;
    return workspace;
}

// The same two files, from memory.
class MemoryFiles final : public FileAccess
{
public:
    std::optional<std::string> read(const fs::path& path, std::size_t maxBytes) const override
    {
        const std::string& bytes
            = path.filename() == kSettingsFileName ? Files().settingsBytes() : Files().languageBytes();
        return bytes.substr(0, maxBytes);
    }
};

void BM_LoadLanguageFile_Disk(benchmark::State& bench)
{
    LocalisationState state;
    for (auto _ : bench) {
        const LanguageFileOutcome outcome
            = LoadChosenLanguageFile(state, kLanguageFileName, Files().folder());
        benchmark::DoNotOptimize(outcome.verdict);
    }
    bench.SetBytesProcessed(bench.iterations() * static_cast<std::int64_t>(Files().languageBytes().size()));
    bench.SetLabel(Files().source());
}

void BM_LoadLanguageFile_Memory(benchmark::State& bench)
{
    LocalisationState state;
    const MemoryFiles files;
    for (auto _ : bench) {
        const LanguageFileOutcome outcome
            = LoadChosenLanguageFile(state, kLanguageFileName, Files().folder(), files);
        benchmark::DoNotOptimize(outcome.verdict);
    }
    bench.SetBytesProcessed(bench.iterations() * static_cast<std::int64_t>(Files().languageBytes().size()));
    bench.SetLabel(Files().source());
}

// What the main window's creation costs us: fresh tables, the locale, the settings file and
// the language file it names.
void BM_StartLocalisation_Disk(benchmark::State& bench)
{
    for (auto _ : bench) {
        LocalisationState state;
        const StartupOutcome outcome = StartLocalisation(state, "it_IT", Files().folder());
        benchmark::DoNotOptimize(outcome.settingsFileRead);
    }
}

void BM_ReadSettings_Disk(benchmark::State& bench)
{
    LocalisationState state;
    const DiskFiles files;
    for (auto _ : bench) {
        const bool used = LoadSettings(state, Files().folder(), files);
        benchmark::DoNotOptimize(used);
    }
}

void BM_ReadSettings_Memory(benchmark::State& bench)
{
    LocalisationState state;
    const MemoryFiles files;
    for (auto _ : bench) {
        const bool used = LoadSettings(state, Files().folder(), files);
        benchmark::DoNotOptimize(used);
    }
}

// The close of the main window with the default-language option on: the record is brought up
// to date and replaces the file whole (new file, flushed to the disk, renamed over the old).
// The flush to the disk is most of it, and it is the point of the atomic save.
void BM_WriteSettings_Disk(benchmark::State& bench)
{
    LocalisationState state;
    state.LanguageIndex = Loaded;
    state.LanguageFileName = std::string(kLanguageFileName);
    for (auto _ : bench) {
        const SettingsSaveOutcome outcome = SaveSettingsOnClose(state, true, Files().folder());
        if (!outcome.written) {
            bench.SkipWithError(outcome.error.c_str());
            break;
        }
    }
}

void BM_EncodeDecodeSettings_Memory(benchmark::State& bench)
{
    const SettingsFileRecord record { 0, Loaded, std::string(kLanguageFileName) };
    for (auto _ : bench) {
        const std::string bytes = EncodeSettingsRecord(record);
        const std::optional<SettingsFileRecord> back = DecodeSettingsRecord(bytes);
        benchmark::DoNotOptimize(back->StartLanguage);
    }
}

BENCHMARK(BM_LoadLanguageFile_Disk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadLanguageFile_Memory)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartLocalisation_Disk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadSettings_Disk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadSettings_Memory)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteSettings_Disk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeDecodeSettings_Memory)->Unit(benchmark::kMicrosecond);

} // namespace
