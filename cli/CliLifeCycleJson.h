#pragma once
// The life-cycle members of the `results` JSON: per system its figures and verdict, for the
// project the inputs, the figures of the summed cash flows and the counts per verdict.

#include <QJsonObject>

struct TLifeCycleInputs;

QJsonObject SystemLifeCycleJson(int systemIndex, const TLifeCycleInputs& inputs);
QJsonObject ProjectLifeCycleJson(const TLifeCycleInputs& inputs);
