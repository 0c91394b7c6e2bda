/*
 * Turns the masked text of a date edit into a number and back, and checks it against an optional
 * period when the focus leaves. A month is handled as the first day of that month, so both kinds
 * are compared as yyyymmdd. SetTipoData has to come before SetPeriodo and SetData, which read
 * their arguments according to the current kind.
 */
#include "vbtelas/kit/ModeloEditData.h"

#include "vbnucleo/base/QHDataEx.h"

void ModeloEditData::SetTipoData(int tipo) {
    if (tipo == DataCompleta)
        ModeloEditMascara::SetMascara("##/##/####");
    else if (tipo == MesAno)
        ModeloEditMascara::SetMascara("##/####");
    else
        ModeloEditMascara::SetMascara("");
    m_tipo = tipo;
}

unsigned long ModeloEditData::GetDataComoNumero() const {
    CQHDataEx d;
    if (m_tipo == DataCompleta) {
        d.SetDataTexto(m_texto);
        return d.GetData();
    }
    if (m_tipo == MesAno) {
        d.SetMesAnoTexto(m_texto);
        return d.GetData() / 100;
    }
    return 0;
}

void ModeloEditData::SetData(unsigned long data) {
    if (m_tipo == DataCompleta)
        SetText(CQHDataEx(static_cast<uint32_t>(data)).FormataData("/"));
    else if (m_tipo == MesAno)
        SetText(CQHDataEx(static_cast<uint32_t>(data * 100 + 1)).FormataMesAno("/"));
}

void ModeloEditData::SetHoje() {
    CQHDataEx d;
    d.SetDataAtual();
    SetData(m_tipo == MesAno ? d.GetData() / 100 : d.GetData());
}

void ModeloEditData::SetPeriodo(unsigned long inicio, unsigned long fim) {
    if (m_tipo == DataCompleta) {
        m_inicio = inicio;
        m_fimPeriodo = fim;
    } else if (m_tipo == MesAno) {
        // 202612 is kept as 20261201, while 0 stays 0 and leaves that side of the period open.
        m_inicio = inicio ? inicio * 100 + 1 : 0;
        m_fimPeriodo = fim ? fim * 100 + 1 : 0;
    }
}

bool ModeloEditData::DataOK() const {
    unsigned long v = GetDataComoNumero();
    // Brought to the same form as the limits: with an end of 202612, the month 12/2026 gives
    // 20261201 and is still inside.
    if (m_tipo == MesAno && v) v = v * 100 + 1;
    if (m_inicio && v < m_inicio) return false;
    if (m_fimPeriodo && v > m_fimPeriodo) return false;
    return CQHDataEx(static_cast<uint32_t>(v)).VerificaDataValida();
}

ResultadoFoco ModeloEditData::PerdeFoco(DestinoFoco, bool) {
    temFoco = false;
    ResultadoFoco r;
    if (!DataOK()) {
        r.mensagem = MENSAGEM_DATA_INVALIDA;
        r.manterFoco = true;
        r.avisaPai = false;
        SelecionaTudo();
    }
    return r;
}
