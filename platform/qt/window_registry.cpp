#include <algorithm>
#include <unordered_map>

#include "platform/layer_context.h"
#include "platform/qt_window.h"
#include "platform/window_registry.h"

// The live windows: the leaf every part asks whether a handle still names a
// window.  It calls nothing of the layer but the context.

namespace {

// The live windows, oldest first, and each one's serial by address: a
// window reference compares the serial it took with the one here, without
// touching a freed handle.
struct CRegistry
{
    std::vector<CWindowHandle*> handles;
    std::unordered_map<const CWindowHandle*, std::uint64_t> serials;
    std::uint64_t nLastSerial = 0; // serials are never given twice
};

CRegistry& TheRegistry()
{
    return Layer().Part<CRegistry>(CLayerPart::Registry);
}

std::vector<CWindowHandle*>& Registry()
{
    return TheRegistry().handles;
}

std::unordered_map<const CWindowHandle*, std::uint64_t>& LiveSerials()
{
    return TheRegistry().serials;
}

} // namespace

void RegisterWindow(CWindowHandle* h)
{
    h->nSerial = ++TheRegistry().nLastSerial;
    Registry().push_back(h);
    LiveSerials()[h] = h->nSerial;
}

void UnregisterWindow(CWindowHandle* h)
{
    Registry().erase(std::remove(Registry().begin(), Registry().end(), h), Registry().end());
    LiveSerials().erase(h);
}

bool IsLiveHandle(const CWindowHandle* h)
{
    return h && LiveSerials().count(h) != 0;
}

CWindowRef::CWindowRef(CWindowHandle* h)
    : m_pHandle(IsLiveHandle(h) ? h : nullptr), m_nSerial(m_pHandle ? h->nSerial : 0)
{
}

CWindowHandle* CWindowRef::Get() const
{
    if (!m_pHandle)
        return nullptr;
    const auto found = LiveSerials().find(m_pHandle);
    return found != LiveSerials().end() && found->second == m_nSerial ? m_pHandle : nullptr;
}

CWindowHandle* WindowOfWidget(const QObject* w)
{
    if (!w)
        return nullptr;
    for (CWindowHandle* h : Registry())
        if (h->client == w || h->frame == w)
            return h;
    return nullptr;
}

CWindowHandle* WindowOfClient(const QWidget* w)
{
    if (!w)
        return nullptr;
    for (CWindowHandle* h : Registry())
        if (h->client == w)
            return h;
    return nullptr;
}

const std::vector<CWindowHandle*>& LiveHandles()
{
    return Registry();
}
