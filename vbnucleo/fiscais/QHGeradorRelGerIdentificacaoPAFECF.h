#pragma once
// CQHGeradorRelGerIdentificacaoPAFECF: the management report that identifies
// the PAF-ECF: certification report, developer, program with the digests of
// its files (in capitals, in the list's stored order) and the branch's
// enabled printers.

#include <cstdint>
#include <string>
#include <vector>

#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/fiscais/QHGeradorRelGer.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/T_Lista.h"

class CQHGeradorRelGerIdentificacaoPAFECF : public CQHBaseParaRotinas, public CQHGeradorRelGer {
public:
    CQHGeradorRelGerIdentificacaoPAFECF() = default;
    CQHGeradorRelGerIdentificacaoPAFECF(const CQHGeradorRelGerIdentificacaoPAFECF&) = default;
    CQHGeradorRelGerIdentificacaoPAFECF& operator=(const CQHGeradorRelGerIdentificacaoPAFECF&) =
        default;
    ~CQHGeradorRelGerIdentificacaoPAFECF() override = default;

    // False, with nothing added, when the printers cannot be listed (the
    // cause stands in the connection's error record).
    bool GerarRelatorio(uint32_t filial, std::vector<std::string>& linhas);

    // "%- 13s %s" and CR LF: the label blank-filled to 13 (a longer label is
    // not cut), a blank, the value.
    static std::string CriarLinhaInfo(const std::string& rotulo, const std::string& valor);
    // The MD5 of the file in the installation folder, 32 capital hexadecimal
    // digits; empty when it cannot be read.
    static std::string GerarMD5(const std::string& arquivo);

private:
    void AdicionarInfoDesenvolvedora(std::vector<std::string>& linhas);
    void AdicionarInfoPAFECF(std::vector<std::string>& linhas);
    void AdicionarInfoECFHabilitados(std::vector<std::string>& linhas);

    T_Lista<CQHDadosEmissorECF> m_emissores;
};
