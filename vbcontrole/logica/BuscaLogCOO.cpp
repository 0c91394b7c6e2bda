/*
 * Builds the log filter from the dates and serial and hands it to the data connection, whose
 * status returns unchanged.
 */
#include "vbcontrole/logica/BuscaLogCOO.h"

#include "vbcontrole/logica/FiltroLogCOO.h"
#include "vbnucleo/acesso/QHBufferDados.h"

long BuscaLogCOO(CQHBufferDados& conexoes, uint32_t dataInicial, uint32_t dataFinal,
                 const std::string& numeroSerial, T_Lista<CQHDadosControleEmissorECF>* lista) {
    return conexoes.BuscaLogCOO(MontaFiltroLogCOO(dataInicial, dataFinal, numeroSerial), lista);
}
