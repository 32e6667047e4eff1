// Loading the game data as the application does at start-up, from the sample content's folder
// content/archive/ mounted as the default: the "main" section of "strings.xml", the main
// document "envs.qde" and, when the folder has one, the music list "music.txt". Against it, a
// bare expat parse of the same bytes held in memory (goal: at most 2 x); beside it the same load
// from those bytes in memory, and reading the files alone, which show the files' share. The
// folder grows as the game is written; the benchmark takes whatever it holds. What the main
// document names (pictures, fonts, sounds) is not in that folder: the readers look for it and
// go on without it.
#include <benchmark/benchmark.h>
#include <expat.h>

#include "RatioReporter.h"

#include <time.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gfvfs.h"
#include "xmlStringParser.h"
#include "xmlStringTable.h"
#include "xuiDocument.h"
#include "xuiFS.h"
#include "xuiXMLParser.h"
#include "vekXMLExtension.h"
#include "xuicmnXMLExtension.h"

namespace vek {
namespace {

constexpr const wchar_t* kMount = L"gamedata";
constexpr const wchar_t* kStrings = L"strings.xml";
constexpr const wchar_t* kMainDocument = L"envs.qde";
constexpr const wchar_t* kMusicList = L"music.txt";

// The loader the main document is read with: the framework's and the game's element sets.
std::unique_ptr<xuiXMLParser> makeMainDocumentLoader(xmlStringTable* strings) {
    auto loader = std::make_unique<xuiXMLParser>();
    loader->setStringTable(strings);
    loader->registerExtension(new xuicmnXMLExtension);
    loader->registerExtension(new vekXMLExtension);
    return loader;
}

using MusicList = std::map<std::wstring, std::wstring>;

// One line of "music.txt": scene=track, split at the first "="; other lines mean nothing.
void addMusicLine(MusicList& list, const std::wstring& line) {
    size_t equals = line.find(L'=');
    if (equals != std::wstring::npos) list[line.substr(0, equals)] = line.substr(equals + 1);
}

// "music.txt" as the application reads it, line by line through the virtual file system.
MusicList readMusicList() {
    MusicList list;
    xuiFS file(kMusicList, "rb");
    std::wstring line;
    while (file.isOpen() && !file.eof()) {
        file.readLine(line);
        addMusicLine(list, line);
    }
    return list;
}

MusicList musicListFrom(const std::vector<char>& bytes) {
    MusicList list;
    std::wstring line;
    for (char c : bytes) {
        if (c == '\n') {
            if (!line.empty() && line.back() == L'\r') line.pop_back();
            addMusicLine(list, line);
            line.clear();
        } else {
            line += static_cast<wchar_t>(static_cast<unsigned char>(c));
        }
    }
    addMusicLine(list, line);
    return list;
}

struct GameData {
    xmlStringTable strings;
    std::unique_ptr<xuiDocument> mainDocument;
    MusicList music;
};

void loadGameData(GameData& data) {
    xmlStringParser(&data.strings).loadSection(L"main", kStrings);
    data.mainDocument.reset(makeMainDocumentLoader(&data.strings)->loadDocument(kMainDocument));
    data.music = readMusicList();
}

std::vector<char> fileBytes(const wchar_t* name) {
    std::vector<char> bytes;
    readWholeFile(name, bytes);
    return bytes;
}

struct Content {
    Content() {
        std::string folder = VEK_GAME_DATA_FOLDER;
        gfvfsMountDirectory(kMount, std::wstring(folder.begin(), folder.end()));
        gfvfsSetDefaultMount(kMount);
        for (const wchar_t* name : {kStrings, kMainDocument}) files.push_back(fileBytes(name));
        musicBytes = fileBytes(kMusicList);
        // The parts the two documents include as external entities, which the bare parse reads
        // too, so that both sides handle the same bytes.
        for (const char* part : {"envs", "strings"}) {
            std::error_code error;
            for (const auto& entry : std::filesystem::directory_iterator(folder + "/" + part, error)) {
                std::string name = std::string(part) + "/" + entry.path().filename().string();
                included[name] = fileBytes(std::wstring(name.begin(), name.end()).c_str());
            }
        }
    }
    ~Content() { gfvfsUnmount(kMount); }

    std::vector<std::vector<char>> files;  // the XML files, in the order they are loaded
    std::map<std::string, std::vector<char>> included;  // by the name the documents use
    std::vector<char> musicBytes;
};

Content& content() {
    static Content instance;
    return instance;
}

// The processor time of this thread, the system's share included: other work on a busy
// machine does not count against either side of a ratio.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <typename Work>
void timed(benchmark::State& state, Work&& work) {
    for (auto _ : state) {
        double start = threadSeconds();
        work();
        state.SetIterationTime(threadSeconds() - start);
    }
}

void loadGameDataFromMemory(GameData& data) {
    const auto& files = content().files;
    xmlStringParser(&data.strings).loadSectionFromMemory(L"main", files[0].data(), files[0].size());
    data.mainDocument.reset(makeMainDocumentLoader(&data.strings)->loadDocumentFromMemory(files[1].data(), files[1].size()));
    data.music = musicListFrom(content().musicBytes);
}

// Destroying what was loaded is not part of the load: it happens outside the clock.
template <typename Load>
void timeLoads(benchmark::State& state, Load&& load) {
    if (content().files[1].empty()) return state.SkipWithError("no main document in the content folder");
    for (auto _ : state) {
        GameData data;
        double start = threadSeconds();
        load(data);
        state.SetIterationTime(threadSeconds() - start);
        if (!data.mainDocument) state.SkipWithError("the main document did not load");
    }
}

void BM_LoadGameData(benchmark::State& state) { timeLoads(state, loadGameData); }

void BM_LoadGameDataFromMemory(benchmark::State& state) { timeLoads(state, loadGameDataFromMemory); }

void XMLCALL countStart(void* count, const XML_Char*, const XML_Char**) { ++*static_cast<int*>(count); }
void XMLCALL ignoreEnd(void*, const XML_Char*) {}
void XMLCALL ignoreText(void*, const XML_Char*, int) {}

// An included part, parsed by a parser of its own as expat does for an external entity.
int XMLCALL parseIncluded(XML_Parser parser, const XML_Char* context, const XML_Char*, const XML_Char* systemId,
                          const XML_Char*) {
    auto found = content().included.find(systemId ? systemId : "");
    if (found == content().included.end()) return XML_STATUS_OK;
    XML_Parser sub = XML_ExternalEntityParserCreate(parser, context, nullptr);
    XML_Parse(sub, found->second.data(), static_cast<int>(found->second.size()), XML_TRUE);
    XML_ParserFree(sub);
    return XML_STATUS_OK;
}

void BM_BareExpatParse(benchmark::State& state) {
    timed(state, [] {
        int elements = 0;
        for (const std::vector<char>& bytes : content().files) {
            XML_Parser parser = XML_ParserCreate("UTF-8");
            XML_SetUserData(parser, &elements);
            XML_SetElementHandler(parser, countStart, ignoreEnd);
            XML_SetCharacterDataHandler(parser, ignoreText);
            XML_SetExternalEntityRefHandler(parser, parseIncluded);
            XML_Parse(parser, bytes.data(), static_cast<int>(bytes.size()), XML_TRUE);
            XML_ParserFree(parser);
        }
        benchmark::DoNotOptimize(elements);
    });
}

void BM_ReadTheFilesOnly(benchmark::State& state) {
    timed(state, [] {
        for (const wchar_t* name : {kStrings, kMainDocument, kMusicList}) benchmark::DoNotOptimize(fileBytes(name));
    });
}

BENCHMARK(BM_BareExpatParse)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadGameData)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadGameDataFromMemory)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadTheFilesOnly)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vek

int main(int argc, char** argv) {
    size_t bytes = vek::content().musicBytes.size();
    for (const auto& file : vek::content().files) bytes += file.size();
    std::printf("game data: %zu bytes in the content folder's strings.xml, envs.qde%s\n", bytes,
                vek::content().musicBytes.empty() ? " (no music.txt)" : " and music.txt");
    return vek::bench::runWithRatios(argc, argv,
                                     vek::bench::RatioReporter("BM_BareExpatParse", "bare expat parse of the same bytes",
                                                               {"BM_LoadGameData", "BM_LoadGameDataFromMemory",
                                                                "BM_ReadTheFilesOnly"}));
}
