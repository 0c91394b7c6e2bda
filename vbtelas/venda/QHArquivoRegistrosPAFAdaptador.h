#pragma once
// CQHArquivoRegistrosPAFAdaptador: the day closing's PAF registers file made
// by the fiscal files' generator. After the Z the engine's connection is the
// till's local base, which offers neither the DAV list nor the ERP invoices:
// the adapter first has the till upload its day (the hook), then runs the
// generator on a server connection of its own. Without a server it fails
// with the hook's reason.

#include <functional>
#include <string>

#include "vbtelas/venda/QHArquivoRegistrosPAF.h"

class CQHArquivoRegistrosPAFAdaptador : public CQHArquivoRegistrosPAF {
public:
    // Uploads the till's movements to the server; false with the reason
    // when there is no server or something stayed behind.
    using PreparaServidor = std::function<bool(std::string& motivo)>;

    explicit CQHArquivoRegistrosPAFAdaptador(PreparaServidor prepara);

    long Inicializa(CQHBufferDados* conexoes, const std::string& empresa, uint32_t usuario,
                    int32_t sessao) override;
    bool GerarArquivo(uint32_t ecf, uint32_t dataInicial, uint32_t dataFinal) override;
    std::string GetNomeArquivo() const override { return m_nomeArquivo; }
    // Named from the printer's record in the engine's base.
    bool ExisteArquivo(uint32_t ecf, uint32_t data) override;
    std::string GetMotivoFalha() const override { return m_motivo; }

    // The text of an error record: its own text, else its message, else the
    // status.
    static std::string MotivoDoErro(const class CQHDadosErro& erro);

private:
    PreparaServidor m_prepara;
    CQHBufferDados* m_conexoes = nullptr;
    std::string m_empresa;
    uint32_t m_usuario = 0;
    int32_t m_sessao = 0;
    std::string m_nomeArquivo;
    std::string m_motivo;
};
