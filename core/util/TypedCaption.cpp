/*
 * Doubles each ampersand so a caption shows typed text unchanged.
 */
#include "core/util/TypedCaption.h"

namespace pinvale {

QString typedCaption(QString typed)
{
    return typed.replace(u'&', QStringLiteral("&&"));
}

} // namespace pinvale
