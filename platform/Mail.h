// Simple MAPI: handing files to the user's mail program, which opens its
// compose window with them attached (MAPISendDocuments of a MAPI32.DLL).
#pragma once

#include <string>

namespace platform {

class Mail {
public:
    virtual ~Mail() = default;
    // Loads `library`, calls its MAPISendDocuments with UI parameter 0,
    // `delimiter`, the paths and the names, reserved 0, and releases the
    // library.  False when the library or the function is not there, or the
    // call reports a failure.
    virtual bool SendDocuments(const std::string& library, const std::string& delimiter, const std::string& paths,
                               const std::string& names) = 0;
};

}  // namespace platform
