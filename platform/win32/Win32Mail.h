// Simple MAPI on Win32: MAPISendDocuments of a MAPI32.DLL loaded for the call.
#pragma once

#include "platform/Mail.h"

namespace platform::win32 {

class Win32Mail final : public Mail {
public:
    bool SendDocuments(const std::string& library, const std::string& delimiter, const std::string& paths,
                       const std::string& names) override;
};

}  // namespace platform::win32
