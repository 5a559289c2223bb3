#include "ordinary_user.h"

#include "platform/error.h"

#include <unistd.h>

namespace seerlex::test {

AsOrdinaryUser::AsOrdinaryUser()
{
    if (geteuid() != 0)
        return;
    if (setegid(kOrdinaryGroup) != 0 || seteuid(kOrdinaryUser) != 0)
        throw Error(QStringLiteral("Cannot act as an ordinary user"));
    switched_ = true;
}

AsOrdinaryUser::~AsOrdinaryUser()
{
    if (switched_ && (seteuid(0) != 0 || setegid(0) != 0))
        std::abort();  // the rest of the run would not be what it claims to be
}

}  // namespace seerlex::test
