#pragma once

#include "app/Host.h"

namespace zeko::desktop {

/// A desktop has an about box, and no adverts, analytics, sharing or community.
class DesktopHost : public Host {
public:
    bool perform(HostAction action) override;
};

}  // namespace zeko::desktop
