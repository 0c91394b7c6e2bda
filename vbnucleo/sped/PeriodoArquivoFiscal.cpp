/*
 * Compares yyyymmdd numbers directly, since their numeric order is the calendar's.
 */
#include "vbnucleo/sped/PeriodoArquivoFiscal.h"

#include "vbnucleo/base/QHDataEx.h"

namespace {

bool DataDoCalendario(uint32_t data) {
    const uint32_t ano = data / 10000;
    // The year bounds come first, so 4294967295 (year 429496) never reaches CQHDataEx.
    return ano >= 1900 && ano <= 9999 && CQHDataEx(data).VerificaDataValida();
}

}  // namespace

uint32_t RecusaDatasPeriodo(uint32_t inicio, uint32_t fim) {
    if ((inicio != 0 && !DataDoCalendario(inicio)) || (fim != 0 && !DataDoCalendario(fim)))
        return kMensagemDataInvalida;
    if (fim < inicio) return kMensagemDatasInvertidas;
    return 0;
}

uint32_t RecusaPeriodoMensal(uint32_t inicio, uint32_t fim) {
    // Dividing by 100 leaves yyyymm: 202611 and 202612 differ.
    if (inicio == 0 || fim == 0 || inicio / 100 == fim / 100) return 0;
    return kMensagemPeriodoMensal;
}
