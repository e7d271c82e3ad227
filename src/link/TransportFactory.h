#pragma once
#include "core/AppState.h"
#include "link/Transport.h"

#include <memory>

namespace zw7j {

class VirtualRadio;

// Makes the transport for the port in the settings. Keeps the built-in virtual radio ("demo")
// alive between exchanges, so that what a user writes to it can be read back in the same run.
class TransportFactory {
public:
    // The demo radio starts with the init template's data.
    explicit TransportFactory(const AppState& state);
    ~TransportFactory();

    // "demo" in settings.comDevice -> the virtual radio; another comDevice -> that device;
    // else port number comPort (a number the system does not list gives a port that cannot open).
    std::unique_ptr<Transport> make(const AppSettings& settings);
    VirtualRadio& demoRadio();
    // The built-in virtual radio becomes the one of `other`, so that every window talks to one
    // demo radio, as they would to one real radio.
    void shareDemoRadioOf(TransportFactory& other);

private:
    ProgramPaths m_paths;
    std::shared_ptr<VirtualRadio> m_demoRadio;
};

} // namespace zw7j
