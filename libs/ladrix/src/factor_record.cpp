// The factor record: Kd and Ka factors of the project, created on demand.

#include "table_pattern.h"

int32_t CLadrix::WriteKaKd(float kdStructure, float kdAppurtenances, float kaMax, int32_t kaMaxLocked) {
  const int32_t code = guarded("WriteKaKd", [&] {
    const int32_t factor = onDemandRecord(factorPointerByte());
    const float factors[3] = {kdStructure, kdAppurtenances, kaMax};
    m_file.write(factor, 0, factors, sizeof factors);
    m_file.put<int32_t>(factor, 24, kaMaxLocked);
    return 0;
  });
  if (code < 0) log("WriteKaKd Error = -1");
  return code;
}

int32_t CLadrix::ReadKaKd(float& kdStructure, float& kdAppurtenances, float& kaMax, int32_t& kaMaxLocked) {
  return guarded("ReadKaKd", [&] {
    int32_t factor = 0;
    m_file.readBytes(factorPointerByte(), &factor, sizeof factor);
    if (factor <= 0) {
      kdStructure = m_structureType == 3 ? 0.95f : 0.85f;
      kdAppurtenances = 0.95f;
      kaMax = 0.6f;
      kaMaxLocked = 0;
      return 2;
    }
    m_file.checkedRecord(factor);
    kdStructure = m_file.get<float>(factor, 0);
    kdAppurtenances = m_file.get<float>(factor, 4);
    kaMax = m_file.get<float>(factor, 8);
    kaMaxLocked = m_file.get<int32_t>(factor, 24);
    return 0;
  });
}

int32_t CLadrix::WriteISLocParm(int16_t cyclone, int16_t terrain, int16_t windZone, int16_t reliability) {
  return guarded("WriteISLocParm", [&] {
    const int16_t values[4] = {cyclone, terrain, windZone, reliability};
    m_file.write(onDemandRecord(factorPointerByte()), 72, values, sizeof values);
    return 0;
  });
}

int32_t CLadrix::ReadISLocParm(int16_t& cyclone, int16_t& terrain, int16_t& windZone, int16_t& reliability) {
  return guarded("ReadISLocParm", [&] {
    int32_t factor = 0;
    m_file.readBytes(factorPointerByte(), &factor, sizeof factor);
    if (factor <= 0) return 0;  // no factor record: the outputs stay as they were
    int16_t values[4] = {};
    m_file.read(m_file.checkedRecord(factor), 72, values, sizeof values);
    cyclone = values[0];
    terrain = values[1];
    windZone = values[2];
    reliability = values[3];
    return 0;
  });
}
