/*
 * Prepares the customer shown on the header page and moves the typed header into the working
 * coupon. Both customer sources, the registered record and the data held in the coupon, end in
 * ClienteTela::De, so the page gets one shape. Confere first tests branch and price table, then
 * reads a changed customer, and stores the three values last, so a refusal leaves the coupon as it
 * was.
 */
#include "vbnotas/logica/CabecalhoNota.h"

#include "vbnotas/logica/PaginasNota.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosCupom.h"

namespace {
constexpr const char* kCompilacao = __DATE__ " " __TIME__;
constexpr const char* kFonte = "VbNotasTabPrincipal";
}  // namespace

ClienteTela ClienteTela::De(const CQHDadosCliente& c) {
    ClienteTela t;
    t.nome = c.GetNome();
    t.cpfCnpj = c.GetCnpjCpf();
    t.endereco = c.GetEndereco();
    t.numero = c.GetNumero();
    t.complemento = c.GetComplemento();
    t.bairro = c.GetBairro();
    t.municipio = c.GetNomeCidade();
    t.uf = c.GetSiglaEstado();
    // Only type 'J' gets the CNPJ label; every other value, a blank type included, falls to CPF.
    t.rotuloDocumento = c.GetTipoPessoa() == 'J' ? "CNPJ:" : "CPF:";
    return t;
}

CQHDadosCliente CCabecalhoNota::LeCliente(uint32_t numero, int32_t erro, int32_t linha) {
    CQHDadosCliente cliente;
    CQHBufferDados* conexao = m_paginas.GetConexoes();
    // A missing connection counts as a failed read: the result is -1 and the server code reported
    // is 0. The caller's erro and linha tell the two places of use apart in the report.
    const long r = conexao ? conexao->LeBufferCliente(numero, &cliente) : -1;
    if (r < 0)
        ReportaErroFatal(
            static_cast<uint32_t>(r), erro,
            conexao ? static_cast<int32_t>(conexao->GetUltimoErro()->GetCodigoServidor()) : 0,
            kFonte, linha, kCompilacao);
    return cliente;
}

ClienteTela CCabecalhoNota::ClienteDoCupom(const CQHDadosCupom& cupom) {
    // A registered number wins over customer data typed into the coupon, which is looked at only
    // when the number is 0.
    if (cupom.GetPonteiroCliente() != 0)
        return ClienteTela::De(LeCliente(cupom.GetPonteiroCliente(), 382914, 143));
    CQHDadosCliente cliente;
    if (cupom.GetQuantidadeCliente() > 0) {
        const CQHDadosCupomDadosCliente& d = cupom.GetRefCliente(0);
        cliente.SetNome(d.GetNomeCliente());
        cliente.SetTipoPessoa(d.GetTipoPessoa());
        cliente.SetCnpjCpf(d.GetCpfCnpj());
        cliente.SetEndereco(d.GetEnderecoCliente());
        cliente.SetNumero(d.GetNumero());
        cliente.SetComplemento(d.GetComplementoCliente());
        cliente.SetBairro(d.GetBairroCliente());
        cliente.SetNomeCidade(d.GetMunicipioCliente());
        cliente.SetSiglaEstado(d.GetUF());
    }
    return ClienteTela::De(cliente);
}

CCabecalhoNota::Resultado CCabecalhoNota::Confere(const CabecalhoDigitado& digitado,
                                                  bool* clienteNovo, ClienteTela* novoCliente) {
    CQHDadosCupom& cupom = m_paginas.GetCupomTrabalho();
    // Cleared before the checks, so a refusal also reports no new customer. Both output pointers
    // may be null, and novoCliente keeps its old content when the customer has not changed.
    if (clienteNovo) *clienteNovo = false;
    // Zero in the coupon means no branch yet and accepts whatever was typed. Once it holds 3, both
    // 4 and an empty 0 are refused; the price table follows the same rule.
    if (cupom.GetPonteiroFilial() != 0 && cupom.GetPonteiroFilial() != digitado.filial)
        return Resultado::FilialRecusada;
    if (cupom.GetPonteiroTabelaPrecoProduto() != 0 &&
        cupom.GetPonteiroTabelaPrecoProduto() != digitado.tabelaPreco)
        return Resultado::TabelaRecusada;
    if (digitado.cliente != cupom.GetPonteiroCliente()) {
        // Typing 0 removes the customer, so nothing is read and an empty record fills the page.
        const CQHDadosCliente cliente =
            digitado.cliente != 0 ? LeCliente(digitado.cliente, 387002, 302) : CQHDadosCliente();
        if (clienteNovo) *clienteNovo = true;
        if (novoCliente) *novoCliente = ClienteTela::De(cliente);
    }
    cupom.SetPonteiroFilial(digitado.filial);
    cupom.SetPonteiroTabelaPrecoProduto(digitado.tabelaPreco);
    // Must stay after the comparison above, which needs the coupon's old customer to notice a
    // change.
    cupom.SetPonteiroCliente(digitado.cliente);
    return Resultado::Gravado;
}
