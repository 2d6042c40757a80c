#pragma once

#include <QString>

#include <cerrno>
#include <cstring>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// While it lives, the thread that made it meets the permission rules of an ordinary user: root,
// as the tests run in CI, otherwise writes into every folder and over every file whatever their
// permissions say. It takes from the thread's effective capabilities the ones that pass those
// rules by (reading and writing past the permission bits, and acting as the owner of another's
// file, as a sticky folder asks), and gives them back at its end: they stay permitted, so no
// privilege is needed to take them up again. Capabilities are the thread's own; other threads
// keep theirs. A user other than root meets the rules anyway.
class COrdinaryUserRights
{
public:
    COrdinaryUserRights()
    {
        if (geteuid() != 0)
            return;
        if (syscall(SYS_capget, &header, previous) != 0) {
            failure = QStringLiteral("capget: %1").arg(QString::fromLocal8Bit(strerror(errno)));
            return;
        }
        __user_cap_data_struct ordinary[2];
        std::memcpy(ordinary, previous, sizeof ordinary);
        ordinary[0].effective &= ~(capabilityBit(CAP_DAC_OVERRIDE)
            | capabilityBit(CAP_DAC_READ_SEARCH) | capabilityBit(CAP_FOWNER));
        if (syscall(SYS_capset, &header, ordinary) != 0) {
            failure = QStringLiteral("capset: %1").arg(QString::fromLocal8Bit(strerror(errno)));
            return;
        }
        dropped = true;
    }
    ~COrdinaryUserRights()
    {
        if (dropped)
            syscall(SYS_capset, &header, previous);
    }
    COrdinaryUserRights(const COrdinaryUserRights &) = delete;
    COrdinaryUserRights &operator=(const COrdinaryUserRights &) = delete;

    // Why the thread still passes the rules by, for a skip that says so; empty when it meets
    // them.
    QString failed() const { return failure; }

private:
    static __u32 capabilityBit(int capability) { return __u32(1) << capability; }

    __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct previous[2] {};
    bool dropped = false;
    QString failure;
};
