/*
 * Turns raw report fields into text and builds the records that several reports share. The text
 * functions are thin layers over the formatting helpers and differ mainly in how they treat zero.
 * The two filter builders start from a zeroed search record, so a criterion they do not set stays
 * zero. Nothing here keeps state between calls.
 */
#include "vbnucleo/fiscais/TextosRelatorio.h"

#include "vbnucleo/base/FormatacaoCampo.h"
#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosCupom.h"

namespace textosrelatorio {

std::string Data(uint32_t data) {
    char buffer[16] = {};
    return FormataCampoData(data, "/", buffer);
}

std::string Hora(uint32_t hora) {
    char buffer[16] = {};
    return FormataCampoHoraCompleta(hora, ":", buffer);
}

// Zero is tested before CQHDataEx is built, so it never reaches the formatter; Data, in contrast,
// formats it.
std::string DataOuVazio(uint32_t data) {
    return data == 0 ? std::string() : CQHDataEx(data).FormataData("/");
}

std::string HoraOuVazio(uint32_t hora) {
    return hora == 0 ? std::string() : CQHDataEx(0, hora).FormataHora(":");
}

std::string Valor(int casas, CURRENCY valor) { return FormataValorCasas(casas, valor); }

std::string Numero(uint32_t numero, int digitos) {
    std::string texto = std::to_string(numero);
    // Numero(42, 6) lacks four digits and gives "000042"; a number already longer than digitos is
    // kept whole. The cast keeps the comparison signed, so a zero or negative digitos adds
    // nothing.
    if (static_cast<int>(texto.size()) < digitos) texto.insert(0, digitos - texto.size(), '0');
    return texto;
}

_REG_QH_FILTRO_CUPOMPS FiltroCuponsEmitidos(const CQHDadosFiltroRelCuponsEmitidos& filtro) {
    _REG_QH_FILTRO_CUPOMPS busca{};
    busca.NumeroCOOInicial = filtro.GetNumeroCOOInicial();
    busca.NumeroCOOFinal = filtro.GetNumeroCOOFinal();
    busca.PonteiroEmissorECF = filtro.GetPonteiroEmissorECF();
    busca.DataMovimentacaoInicial = filtro.GetDataMovimentacaoInicial();
    busca.DataMovimentacaoFinal = filtro.GetDataMovimentacaoFinal();
    busca.PonteiroCliente = filtro.GetPonteiroCliente();
    busca.PonteiroVendedor = filtro.GetPonteiroVendedor();
    busca.PonteiroFilial = filtro.GetPonteiroFilial();
    busca.PonteiroTabelaPrecoProduto = filtro.GetPonteiroTabPrecoProduto();
    busca.PonteiroTabelaPrecoServico = filtro.GetPonteiroTabPrecoServico();
    busca.PonteiroProdutoServico1 = filtro.GetPonteiroProduto();
    busca.PonteiroProdutoServico2 = filtro.GetPonteiroServico();
    busca.Situacao = 0;
    busca.TipoOrigem = 0x57;
    return busca;
}

_REG_QH_FILTRO_CUPOMPS FiltroPeriodo(uint32_t ecf, uint32_t dataInicial, uint32_t dataFinal,
                                     uint32_t filial, uint8_t origens) {
    // The COO range, client, seller, price tables and products stay zero here, unlike in
    // FiltroCuponsEmitidos.
    _REG_QH_FILTRO_CUPOMPS busca{};
    busca.PonteiroEmissorECF = ecf;
    busca.DataMovimentacaoInicial = dataInicial;
    busca.DataMovimentacaoFinal = dataFinal;
    busca.PonteiroFilial = filial;
    busca.Situacao = 5;
    busca.TipoOrigem = origens;
    return busca;
}

bool ClienteDoConsumidor(const CQHDadosCupom& cupom, CQHDadosCliente* cliente) {
    // Left before the first setter, which is what keeps the client untouched on false.
    if (cupom.GetQuantidadeCliente() == 0) return false;
    // Only record 0 is read, however many the coupon holds. Client fields not set below keep what
    // the caller had in them, so a reused object carries old values along.
    const CQHDadosCupomDadosCliente& consumidor = cupom.GetRefCliente(0);
    cliente->SetCnpjCpf(consumidor.GetCpfCnpj());
    cliente->SetSiglaEstado(consumidor.GetUF());
    cliente->SetNumero(consumidor.GetNumero());
    cliente->SetTipoPessoa(consumidor.GetTipoPessoa());
    // The flag is inverted: Exterior 0 gives Brasil 1, and any other value gives 0.
    cliente->SetBrasil(consumidor.GetExterior() == 0 ? 1 : 0);
    cliente->SetNome(consumidor.GetNomeCliente());
    cliente->SetEndereco(consumidor.GetEnderecoCliente());
    cliente->SetBairro(consumidor.GetBairroCliente());
    cliente->SetComplemento(consumidor.GetComplementoCliente());
    cliente->SetNomeCidade(consumidor.GetMunicipioCliente());
    return true;
}

}  // namespace textosrelatorio
