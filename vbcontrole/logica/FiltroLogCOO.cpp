#include "vbcontrole/logica/FiltroLogCOO.h"

#include <algorithm>
#include <cstring>

_REG_QH_FILTRO_LOG_COOPS MontaFiltroLogCOO(uint32_t dataInicial, uint32_t dataFinal,
                                           const std::string& numeroSerial) {
    _REG_QH_FILTRO_LOG_COOPS filtro;
    std::memset(&filtro, 0, sizeof filtro);
    filtro.DataInicial = dataInicial;
    filtro.DataFinal = dataFinal;
    // The field holds 30 bytes; the reader stops at the first zero or at 30.
    std::memcpy(filtro.NumeroSerial, numeroSerial.data(),
                std::min(numeroSerial.size(), sizeof filtro.NumeroSerial));
    return filtro;
}
