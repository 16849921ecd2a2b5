#pragma once

#include <string>

#include "base/files/FileSystem.h"

namespace Quorlin::Testing {

/// Fails the n-th counted step of a write (open, write, sync, close, rename, folder sync) with
/// an error number; reads can be failed too.
class FailingFileSystem : public Core::FileSystem {
public:
    FailingFileSystem(int failAt, int error, int readError = 0)
        : _failAt(failAt), _error(error), _readError(readError) {}
    int Steps() const { return _steps; }
    bool Failed() const { return _steps >= _failAt; }

    int Open(const std::string& path, int flags, int mode, int& fd) override {
        return Fail() ? _error : FileSystem::Open(path, flags, mode, fd);
    }
    int Write(int fd, const void* data, std::size_t size) override {
        return Fail() ? _error : FileSystem::Write(fd, data, size);
    }
    int Sync(int fd) override { return Fail() ? _error : FileSystem::Sync(fd); }
    int Close(int fd) override {
        const int real = FileSystem::Close(fd);  // the descriptor goes whatever the answer
        return Fail() ? _error : real;
    }
    int Rename(const std::string& from, const std::string& to) override {
        return Fail() ? _error : FileSystem::Rename(from, to);
    }
    int SyncFolder(const std::string& path) override { return Fail() ? _error : FileSystem::SyncFolder(path); }
    int Read(const std::string& path, std::string& bytes) override {
        return _readError ? _readError : FileSystem::Read(path, bytes);
    }

private:
    bool Fail() { return ++_steps == _failAt; }
    int _failAt;
    int _error;
    int _readError;
    int _steps = 0;
};

}  // namespace Quorlin::Testing
