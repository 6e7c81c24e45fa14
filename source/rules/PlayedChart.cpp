/*
 * Defines the one chart value that the note counts walk.
 */
#include "source/rules/PlayedChart.h"

rt::Value PlayedChart::song;
