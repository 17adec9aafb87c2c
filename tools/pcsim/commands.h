// The pcsim commands, each with its synopsis. A command gets the arguments after its name
// and returns pcsim's exit status.
#pragma once

#include <string_view>

#include "tools/pcsim/cli.h"
#include "tools/pcsim/sim_engine.h"

namespace pcsim {

inline constexpr std::string_view kNewSynopsis = "new DIR [--profile NAME]";
inline constexpr std::string_view kRunSynopsis =
    "run DIR [--cwd DOSPATH] [--keys \"KEY KEY ...\"] [--dump FILE] [--engine sim|dosbox|qemu] "
    "[--limit SECONDS] [--cut-at-write N] -- PROGRAM [ARG ...]";
inline constexpr std::string_view kPlaySynopsis =
    "play DIR [--cwd DOSPATH] [--keys \"KEY ...\"] [--dump FILE] -- PROGRAM [ARG ...]\n"
    "  pcsim play DIR --boot [--keys \"KEY ...\"] [--dump FILE] [--boots N] [--type LINE ...]";
inline constexpr std::string_view kBootSynopsis =
    "boot DIR [--keys \"KEY ...\"] [--dump FILE] [--boots N] [--engine sim|dosbox|qemu] "
    "[--limit SECONDS] [--cut-at-write N] [--type LINE ...]";
inline constexpr std::string_view kLsSynopsis = "ls DIR DOSPATH";
inline constexpr std::string_view kCatSynopsis = "cat DIR DOSPATH";
inline constexpr std::string_view kPutSynopsis = "put DIR DOSPATH HOSTFILE";
inline constexpr std::string_view kRmSynopsis = "rm DIR DOSPATH";
inline constexpr std::string_view kMkdirSynopsis = "mkdir DIR DOSPATH";
inline constexpr std::string_view kAttribSynopsis = "attrib DIR DOSPATH [+R -R +H -H +S -S +A -A]";
inline constexpr std::string_view kBootsectorSynopsis = "bootsector DIR --read FILE | --write FILE";
inline constexpr std::string_view kShelveSynopsis = "shelve DIR NAME FOLDER|IMAGE";
inline constexpr std::string_view kDiskInSynopsis = "disk-in DIR NAME|EMPTY";
inline constexpr std::string_view kDiskOutSynopsis = "disk-out DIR [NAME]";
inline constexpr std::string_view kImageSynopsis = "image DIR NAME|A: IMAGE";
inline constexpr std::string_view kSetSynopsis = "set DIR KEY=VALUE ...";
inline constexpr std::string_view kWin95SetupSynopsis =
    "win95-setup DIR [--drive C|D] [--no-dblspace] [--no-drvspace] [--no-scandisk-log]";
inline constexpr std::string_view kWin95RemoveSynopsis = "win95-remove DIR [--drive C|D]";

int CommandNew(const Args& args);
int CommandRun(const Args& args);
int CommandPlay(const Args& args);
int CommandBoot(const Args& args);
int CommandLs(const Args& args);
int CommandCat(const Args& args);
int CommandPut(const Args& args);
int CommandRm(const Args& args);
int CommandMkdir(const Args& args);
int CommandAttrib(const Args& args);
int CommandBootsector(const Args& args);
int CommandShelve(const Args& args);
int CommandDiskIn(const Args& args);
int CommandDiskOut(const Args& args);
int CommandImage(const Args& args);
int CommandSet(const Args& args);
int CommandWin95Setup(const Args& args);
int CommandWin95Remove(const Args& args);

// The boot of both commands; with a live console (play) the runs are shown as they go.
int BootFolder(const Args& args, std::string_view synopsis, const LiveConsole* live);

}  // namespace pcsim
