#pragma once
// A bundle held in memory. The bytes are not copied: the caller keeps them alive and
// unchanged while the source is used.
#include "byte_source.h"

namespace vorn {

class MemorySource : public ByteSource {
public:
    explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}

    int64_t Size() const override { return static_cast<int64_t>(bytes_.size()); }
    int64_t Position() const override { return static_cast<int64_t>(position_); }
    std::string_view Next(size_t max) override;
    void Skip(int64_t count) override;

private:
    std::string_view bytes_;
    size_t position_ = 0;
};

}  // namespace vorn
