#pragma once
// Registers the gacha reveal's component types and the mod thank-you popup under their full names.
namespace Gatch {
void RegisterGatchTypes();
}
