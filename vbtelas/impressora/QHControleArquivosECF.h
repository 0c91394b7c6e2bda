#pragma once
// CQHControleArquivosECF: the fiscal files only the printer can produce (LMF
// and MFD, binary and in the Ato COTEPE text layout, the MFD mirror, TDM),
// asked of the driver, copied under the path object's name into the
// company's output folder and signed with the EAD line (or stripped of a
// foreign one). A signed file takes its name only once whole and signed; a
// binary's earlier companion signature is removed before the new binary
// replaces it. Errors go to the printer access's last error record.

#include <string>

#include "simuladores/ecf/QHControlePathECF.h"
#include "vbnucleo/geradores/QHGeradorArquivo.h"

class CQHAcessoECF;

class CQHControleArquivosECF : public CQHGeradorArquivo {
public:
    static constexpr int kTentativas = 30;
    static constexpr uint32_t kEsperaMs = 250;

    CQHControleArquivosECF() = default;
    ~CQHControleArquivosECF() override;

    void SetAcessoECF(CQHAcessoECF* acesso) { m_acesso = acesso; }
    void SetAssinar(bool assinar) { m_assinar = assinar; }
    std::string GetNomeArquivo() override { return {}; }

    bool GerarArquivoLMFCotepe(std::string& caminho, uint32_t inicio, uint32_t fim);
    bool GerarArquivoMFDCotepe(std::string& caminho, uint32_t inicio, uint32_t fim);
    bool GerarArquivoTDMCotepe(std::string& caminho, uint32_t inicio, uint32_t fim);
    // tipo 0: start and end are dates; 2: COO numbers.
    bool GerarArquivoMFDEspelho(std::string& caminho, uint32_t inicio, uint32_t fim,
                                uint8_t tipo);
    bool GerarArquivoLMFBinario(std::string& caminho);
    bool GerarArquivoMFDBinario(std::string& caminho);

protected:
    bool MoveArquivoGerado(const std::string& origem, const std::string& destino);
    // The driver's file, once it shows up (the tries and errors of
    // MoveArquivoGerado; destino only names the trace line's target).
    bool LeArquivoGerado(const std::string& origem, const std::string& destino,
                         std::string& conteudo);
    bool RemoveAssinaturaEAD(const std::string& caminho);

private:
    enum class Operacao { TDM, LMFBinario, LMFCotepe, MFDBinario, MFDCotepe, MFDEspelho };
    bool Gera(Operacao operacao, std::string& caminho, uint32_t inicio, uint32_t fim,
              uint8_t tipo);
    bool SetErro(uint32_t codigo);

    CQHAcessoECF* m_acesso = nullptr;
    bool m_assinar = true;
};
