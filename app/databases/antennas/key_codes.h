// The key codes the database forms' key handlers compare, as their windows pass them on.
#pragma once

inline constexpr int kEnterKey = 13;
