/*
 * Builds the transport named in the settings. The virtual radio is created on first use from the
 * template image and is then held by shared pointer. Every demo transport made later, including
 * those from a factory that shares it, talks to that same radio and its image.
 */
#include "link/TransportFactory.h"

#include "link/DemoRadioTransport.h"
#include "link/PortDiscovery.h"
#include "link/SerialTransport.h"
#include "link/TemplateImage.h"
#include "link/VirtualRadio.h"

namespace zw7j {

TransportFactory::TransportFactory(const AppState& state) : m_paths(state.paths) {}

TransportFactory::~TransportFactory() = default;

VirtualRadio& TransportFactory::demoRadio()
{
    if (!m_demoRadio) {
        m_demoRadio = std::make_shared<VirtualRadio>();
        m_demoRadio->setImage(TemplateCloneImage(m_paths));
    }
    return *m_demoRadio;
}

void TransportFactory::shareDemoRadioOf(TransportFactory& other)
{
    // The other factory is made to create its radio first, so that what is shared is never a null
    // pointer.
    other.demoRadio();
    m_demoRadio = other.m_demoRadio;
}

std::unique_ptr<Transport> TransportFactory::make(const AppSettings& settings)
{
    if (settings.comDevice == DemoRadioTransport::kPortName) {
        demoRadio();
        return std::make_unique<DemoRadioTransport>(m_demoRadio);
    }
    if (!settings.comDevice.isEmpty())
        return std::make_unique<SerialTransport>(settings.comDevice);
    return std::make_unique<SerialTransport>(DevicePathOfPort(settings.comPort));
}

} // namespace zw7j
