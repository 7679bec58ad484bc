#pragma once
// The seven script command handlers as the interpreter calls them. Each takes the whole
// script line as read (not cut, not trimmed, command word and comment tail included), reads
// its own arguments from it, reports in the status list, and returns true on success.
#include <string>

namespace vorn {

class CommandHandlers {
public:
    virtual ~CommandHandlers() = default;
    virtual bool DownLoad(const std::string& CmdString) = 0;
    virtual bool UnZip(const std::string& CmdString) = 0;
    virtual bool CopyFile(const std::string& CmdString) = 0;
    virtual bool CreateFolder(const std::string& CmdString) = 0;
    virtual bool DeleteFile(const std::string& CmdString) = 0;
    virtual bool RunProgram(const std::string& CmdString) = 0;
    virtual bool DeleteFolder(const std::string& CmdString) = 0;
};

}  // namespace vorn
