#pragma once
// CQHRelatorioDAVAdaptador: the engine's DAV report made by the fiscal
// reports' DAV management report, on the connection the engine read the DAV
// through (not owned).

#include "vbnucleo/fiscais/QHGeradorRelGerDAV.h"
#include "vbtelas/venda/QHRelatorioDAV.h"

class CQHRelatorioDAVAdaptador : public CQHRelatorioDAV {
public:
    long Inicializa(CQHBufferDados* conexoes, const std::string& empresa, uint32_t usuario,
                    int32_t sessao) override;
    bool GerarRelatorio(const CQHDadosCupomNaoFiscal& documento,
                        std::vector<std::string>& linhas) override;

private:
    CQHGeradorRelGerDAV m_gerador;
};
