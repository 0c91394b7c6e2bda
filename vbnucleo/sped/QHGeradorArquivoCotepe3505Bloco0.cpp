// Block 0 of the LFPD file: the branch, its act data, the developer, and the
// participants, products and natures that blocks A and C met.
#include <algorithm>

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/acesso/TabelaOperacoesAcesso.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/sped/CampoSped.h"
#include "vbnucleo/sped/QHGeradorArquivoCotepe3505.h"

namespace {

using F = CCampoSped;

// Builds the opening block from the branch and act data already loaded and from the numbers that
// the invoice blocks left in m_participantes, m_produtos and m_naturezas. It therefore has to run
// after blocks A and C; run earlier, it would list none of their codes. Each register is put
// together field by field in a string and handed to Adiciona, which stores and counts it.
// Customers and products are read again here, since the sets keep only their numbers, and those
// reads are what can make the block fail.
void Cnpj(std::string& l, const std::string& v) { F::Documento(l, v, 14, ""); }
void Cpf(std::string& l, const std::string& v) { F::Documento(l, v, 11, ""); }

// Case-insensitive, as the file's readers sort codes.
bool MenorSemCaixa(const std::string& a, const std::string& b) {
    // The unsigned char parameters matter: std::tolower is undefined for the negative values that
    // accented letters have where char is signed.
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](unsigned char x, unsigned char y) { return std::tolower(x) < std::tolower(y); });
}

bool IgualSemCaixa(const std::string& a, const std::string& b) {
    return a.size() == b.size() && !MenorSemCaixa(a, b) && !MenorSemCaixa(b, a);
}

}  // namespace

bool CQHGeradorArquivoCotepe3505::MontarBloco_0() {
    // The calls follow the order of the lines in the file. Of these registers only 0150 and 0200
    // read from the connection and can return false; the others work on data in memory.
    if (!MontarRegistro_0000()) return false;
    Adiciona(B0, R0001, "|0001|0|");
    return MontarRegistro_0005() && MontarRegistro_0015() && MontarRegistro_0020() &&
           MontarRegistro_0100() && MontarRegistro_0125() && MontarRegistro_0150() &&
           MontarRegistro_0200() && MontarRegistro_0400() && MontarRegistro_0990();
}

bool CQHGeradorArquivoCotepe3505::MontarRegistro_0000() {
    // Whole months: from the first day of the first month to the last day of
    // the last one.
    CQHDataEx fim;
    // A period of 20240115 to 20240210 is declared as 20240101 to 20240229: the end goes to
    // 20240301 and back one day, which takes care of month lengths and leap years. Only this
    // register widens the period; the searches for invoices and coupons use the dates as given.
    fim.SetData(DataFinal);
    fim.SetPrimeiroDiaProximoMes();
    fim.SomaDias(-1);
    std::string l = "|0000|LFPD|002|000|00|";
    F::Data(l, DataInicial / 100 * 100 + 1);
    F::Data(l, fim.GetData());
    l += "0|0|";
    F::Campo(l, DadosFilial.GetRazaoSocial());
    // The branch has one document value for both fields; the length given to Documento, 14 or 11,
    // is what tells them apart.
    Cnpj(l, DadosFilial.GetCnpjCpf());
    Cpf(l, DadosFilial.GetCnpjCpf());
    F::Numero(l, 0, 11, true, true);
    F::Campo(l, DadosFilial.GetEstado());
    F::Campo(l, DadosFilial.GetInscricaoEstadual(), 0, true);
    F::Numero(l, DadosFilial.GetCodigoMunicipioIBGE(), 7, true, true);
    F::Campo(l, DadosFilial.GetInscricaoMunicipal(), 0, true);
    F::Campo(l, DadosAtoCotepe.GetInscricaoSuframa(), 9, true);
    Adiciona(B0, R0000, std::move(l));
    return true;
}

bool CQHGeradorArquivoCotepe3505::MontarRegistro_0005() {
    std::string l = "|0005|";
    F::Campo(l, DadosAtoCotepe.GetNomeFantasia());
    F::Campo(l, DadosFilial.GetCEP(), 8, true);
    F::Campo(l, DadosFilial.GetEndereco());
    F::Campo(l, DadosFilial.GetNumero());
    F::Campo(l, DadosFilial.GetComplementoEndereco());
    F::Campo(l, DadosFilial.GetBairro());
    F::Numero(l, 0, 8, true, true);
    // A bare separator leaves one field empty. Dropping it would shift the telephone, fax and
    // e-mail one position to the left.
    l += '|';
    F::Campo(l, DadosFilial.GetTelefone());
    F::Campo(l, DadosFilial.GetFax());
    F::Campo(l, DadosFilial.GetEmail());
    Adiciona(B0, R0005, std::move(l));
    return true;
}

bool CQHGeradorArquivoCotepe3505::MontarRegistro_0015() {
    // With no substitute registrations the loop adds nothing, the counter stays at 0 and block 9
    // writes no 9900 line for 0015.
    for (int i = 0; i < DadosAtoCotepe.GetQuantidadeContribuinteSubstituto(); ++i) {
        const auto& st = DadosAtoCotepe.GetRefContribuinteSubstituto(i);
        std::string l = "|0015|";
        F::Campo(l, st.GetUF(), 2);
        F::Campo(l, st.GetInscricaoEstadual(), 0, true);
        F::Data(l, st.GetDataInclusaoAlteracao());
        Adiciona(B0, R0015, std::move(l));
    }
    return true;
}

bool CQHGeradorArquivoCotepe3505::MontarRegistro_0020() {
    // The register is left out only when both codes are empty; with one of them filled, the line
    // is written and the other field gets the empty value.
    if (DadosAtoCotepe.GetCodigoICMS().empty() && DadosAtoCotepe.GetCodigoISSQN().empty()) {
        return true;
    }
    std::string l = "|0020|";
    F::Campo(l, DadosAtoCotepe.GetCodigoICMS(), 5, true);
    F::Campo(l, DadosAtoCotepe.GetCodigoISSQN(), 5, true);
    Adiciona(B0, R0020, std::move(l));
    return true;
}

bool CQHGeradorArquivoCotepe3505::MontarRegistro_0100() {
    // Only the first accountant is listed, and the test keeps index 0 from being read in an empty
    // list.
    if (DadosAtoCotepe.GetQuantidadeContabilista() == 0) return true;
    const auto& c = DadosAtoCotepe.GetRefContabilista(0);
    std::string l = "|0100|";
    F::Campo(l, c.GetNome());
    Cnpj(l, c.GetCNPJ());
    Cpf(l, c.GetCPF());
    F::Campo(l, c.GetCRC(), 11);
    F::Campo(l, c.GetUF(), 2);
    F::Campo(l, c.GetCEP(), 8, true);
    F::Campo(l, c.GetEndereco());
    F::Campo(l, c.GetNumeroEndereco());
    F::Campo(l, c.GetComplementoEndereco());
    F::Campo(l, c.GetBairro());
    F::Numero(l, 0, 8, true, true);
    l += '|';
    F::Campo(l, c.GetTelefone());
    F::Campo(l, c.GetFax());
    F::Campo(l, c.GetEmail());
    Adiciona(B0, R0100, std::move(l));
    return true;
}

bool CQHGeradorArquivoCotepe3505::MontarRegistro_0125() {
    std::string l = "|0125|";
    F::Campo(l, GetRazaoSocialDesenvolvedor());
    Cnpj(l, GetCNPJDesenvolvedor());
    Cpf(l, "");
    F::Campo(l, GetTelefoneDesenvolvedor());
    F::Campo(l, GetFaxDesenvolvedor());
    F::Campo(l, GetEmailDesenvolvedor());
    Adiciona(B0, R0125, std::move(l));
    return true;
}

bool CQHGeradorArquivoCotepe3505::MontarRegistro_0150() {
    std::vector<CQHDadosCliente> clientes;
    clientes.reserve(m_participantes.size());
    // All customers are read before the first line is added, because the set runs by number while
    // the lines must come out by code.
    for (uint32_t numero : m_participantes) {
        CQHDadosCliente c;
        if (GetConexoes()->LeBufferCliente(numero, &c) < 0) return false;
        clientes.push_back(std::move(c));
    }
    // Codes that differ only in case count as equal here, and the stable sort keeps those in
    // number order, so the same data gives the same file.
    std::stable_sort(clientes.begin(), clientes.end(), [](const auto& a, const auto& b) {
        return MenorSemCaixa(a.GetCodigo(), b.GetCodigo());
    });
    for (const CQHDadosCliente& c : clientes) {
        std::string l = "|0150|";
        F::Campo(l, c.GetCodigo());
        F::Campo(l, c.GetNome());
        F::Numero(l, c.GetBrasil() ? 1058 : c.GetCodigoMunicipioIBGE(), 5, true, true);
        Cnpj(l, c.GetCnpjCpf());
        Cpf(l, c.GetCnpjCpf());
        F::Campo(l, c.GetCEI(), 12, true);
        l += '|';
        F::Campo(l, c.GetSiglaEstado(), 2);
        F::Campo(l, c.GetInscricaoEstadual(), 0, true);
        F::Campo(l, c.GetInscricaoEstadualSub(), 0, true);
        F::Numero(l, c.GetCodigoMunicipioIBGE(), 7, false, true);
        F::Campo(l, c.GetInscricaoMunicipal(), 0, true);
        F::Campo(l, c.GetInscricaoSuframa(), 9, true);
        Adiciona(B0, R0150, std::move(l));
        // The address line belongs to the participant just written, so it has to follow at once,
        // before the next 0150.
        MontarRegistro_0175(c);
    }
    return true;
}

void CQHGeradorArquivoCotepe3505::MontarRegistro_0175(const CQHDadosCliente& c) {
    std::string l = "|0175|";
    F::Campo(l, c.GetCEP(), 8, true);
    F::Campo(l, c.GetEndereco());
    F::Numero(l, c.GetNumero(), 0, false, true);
    F::Campo(l, c.GetComplemento());
    F::Campo(l, c.GetBairro());
    l += "||";
    F::Campo(l, c.GetFone1());
    F::Campo(l, c.GetFax());
    Adiciona(B0, R0175, std::move(l));
}

bool CQHGeradorArquivoCotepe3505::MontarRegistro_0200() {
    std::vector<CQHDadosProdutoServico> produtos;
    produtos.reserve(m_produtos.size());
    // The set holds each product once however many items used it, so each gets a single 0200.
    for (uint32_t numero : m_produtos) {
        CQHDadosProdutoServico p;
        // A code of A200 or C300 without its 0200 would be a broken file.
        if (GetConexoes()->LeBufferProdutoServico(numero, &p, 1) < 0) return false;
        produtos.push_back(std::move(p));
    }
    std::stable_sort(produtos.begin(), produtos.end(), [](const auto& a, const auto& b) {
        return MenorSemCaixa(a.GetCodigoProdutoServicoVelmo(), b.GetCodigoProdutoServicoVelmo());
    });
    for (const CQHDadosProdutoServico& p : produtos) {
        std::string l = "|0200|";
        F::Campo(l, p.GetCodigoProdutoServicoVelmo());
        F::Campo(l, p.GetNomeProdutoServicoSemGrade());
        // A product without an NCM gets "00" in place of an empty field.
        F::Campo(l, p.GetCodigoNCM().empty() ? std::string("00") : p.GetCodigoNCM(), 2, true);
        F::Numero(l, p.GetCodigoServicoLei116(), 4, false, false);
        Adiciona(B0, R0200, std::move(l));
    }
    return true;
}

bool CQHGeradorArquivoCotepe3505::MontarRegistro_0400() {
    std::vector<std::string> listadas;
    // Natures come out in the order in which the invoices first needed them, not sorted. An
    // invoice without a code leaves no entry here, so it adds no 0400.
    for (const Natureza& n : m_naturezas) {
        // Two codes that lead to one nature list it once.
        const std::string& codigo = n.natureza.GetClassificacao();
        if (std::any_of(listadas.begin(), listadas.end(),
                        [&](const std::string& c) { return IgualSemCaixa(c, codigo); })) {
            continue;
        }
        listadas.push_back(codigo);
        std::string l = "|0400|";
        F::Campo(l, n.natureza.GetClassificacao());
        F::Campo(l, n.natureza.GetDescricaoLegal());
        Adiciona(B0, R0400, std::move(l));
    }
    return true;
}

bool CQHGeradorArquivoCotepe3505::MontarRegistro_0990() {
    // The count includes this line, hence the + 1, and the register has to be the last one added.
    // With no optional registers the block holds 0000, 0001, 0005 and 0125, and the line reads
    // "|0990|5|".
    Adiciona(B0, R0990, "|0990|" + std::to_string(m_blocos[B0].Quantidade() + 1) + "|");
    return true;
}
