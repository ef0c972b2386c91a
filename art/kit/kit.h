#pragma once

// Everything that a model recipe needs. See art/README.md.

#include "kit/model.h"
#include "kit/palette.h"
#include "kit/random.h"
#include "kit/shapes.h"
#include "oven/oven.h"
