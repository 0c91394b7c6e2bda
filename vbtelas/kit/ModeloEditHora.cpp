/*
 * Reads the masked text as an hhmmss number, so 09:30:05 is 93005, and holds the focus while its
 * hours, minutes or seconds are out of range.
 */
#include "vbtelas/kit/ModeloEditHora.h"

#include "vbnucleo/base/QHDataEx.h"

unsigned long ModeloEditHora::GetHoraComoNumero() const {
    CQHDataEx d;
    d.SetHoraTexto(m_texto);
    return d.GetHora();
}

void ModeloEditHora::SetHora(unsigned long hora) {
    SetText(CQHDataEx(0, static_cast<uint32_t>(hora)).FormataHora(":"));
}

bool ModeloEditHora::HoraOK() const {
    const unsigned long v = GetHoraComoNumero();
    if (v == 0) return true;
    // 126000 splits into 12, 60 and 0, so the minutes fail.
    return v / 10000 <= 23 && v / 100 % 100 <= 59 && v % 100 <= 59;
}

ResultadoFoco ModeloEditHora::PerdeFoco(DestinoFoco, bool) {
    temFoco = false;
    ResultadoFoco r;
    if (!HoraOK()) {
        r.mensagem = MENSAGEM_HORA_INVALIDA;
        r.manterFoco = true;
        r.avisaPai = false;
        SelecionaTudo();
    }
    return r;
}
