#pragma once
// The decoded picture lives with the picture reader of the platform layer.
#include "platform/picture.h"
