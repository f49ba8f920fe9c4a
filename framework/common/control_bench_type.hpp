#pragma once

// The four workbenches at home; also the index of a bench in the workbench data.
enum ControlBench_type {
  ControlBench_type_none = -1,
  ControlBench_type_mechanics = 0,
  ControlBench_type_sewing = 1,
  ControlBench_type_chemistry = 2,
  ControlBench_type_cooking = 3,
  ControlBench_type_max = 4,
};
