#pragma once
// The typing model of the date edit: a full date (dd/mm/yyyy) or a month
// (mm/yyyy) with an optional allowed period; a bad date keeps the focus
// with message 109.

#include <cstdint>

#include "vbtelas/kit/ModeloEditMascara.h"

inline constexpr int32_t MENSAGEM_DATA_INVALIDA = 109;

class ModeloEditData : public ModeloEditMascara {
public:
    enum CQHTipoData { DataCompleta = 0, MesAno = 1 };

    ModeloEditData() { ModeloEditMascara::SetMascara("##/##/####"); }

    void SetTipoData(int tipo);
    int GetTipoData() const { return m_tipo; }
    // yyyymmdd (kind 0) or yyyymm (kind 1); 0 for the blank mask.
    unsigned long GetDataComoNumero() const;
    void SetData(unsigned long data);
    void SetHoje();
    void SetPeriodo(unsigned long inicio, unsigned long fim);
    unsigned long GetInicio() const { return m_inicio; }
    unsigned long GetFimPeriodo() const { return m_fimPeriodo; }
    bool DataOK() const;

    // Replaces the masked edit's focus-leave rules.
    ResultadoFoco PerdeFoco(DestinoFoco destino, bool tab) override;

private:
    int m_tipo = DataCompleta;
    unsigned long m_inicio = 0;
    unsigned long m_fimPeriodo = 0;
};
