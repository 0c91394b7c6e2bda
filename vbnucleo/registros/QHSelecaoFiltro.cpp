/*
 * Tests one record at a time against a filter struct, entirely in memory and without shared state.
 * Each Seleciona overload sends the number fields through Numero, reads inline text with
 * leiaute::LeTexto, and passes it to CodigoIgual for codes or to PalavrasContidas for word
 * searches. The fields that are set must hold together, with two exceptions: a client's document
 * and code are alternatives when both are given, and a product's reference can stand in for a name
 * that fails. Overloads that check validity take today's date from the caller, so the result
 * depends only on the arguments.
 */
#include "vbnucleo/registros/QHSelecaoFiltro.h"

#include <cstddef>

#include "vbnucleo/base/QHFuncoesTexto.h"
#include "vbnucleo/registros/Leiaute.h"

namespace {

constexpr std::size_t kTamanhoCodigo = 12;

// Windows-1252 upper case of letters, so "ç" and "Ç" compare equal.
unsigned char Maiuscula(unsigned char c) {
    // Upper and lower case lie 0x20 apart here: 'a' 0x61 becomes 0x41.
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 0x20);
    // The accented letters use the same distance, so 0xE7 (ç) becomes 0xC7 (Ç). 0xF7 is the
    // division sign, and subtracting would turn it into the multiplication sign 0xD7.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);
    // These three letters (š, œ, ž) sit only 0x10 above their capitals: 0x9A becomes 0x8A.
    if (c == 0x9A || c == 0x9C || c == 0x9E) return static_cast<unsigned char>(c - 0x10);
    // ÿ has its capital at 0x9F; the 0x20 step would give 0xDF, which is ß.
    if (c == 0xFF) return 0x9F;
    return c;
}

bool IguaisSemCaixa(const std::string& a, const std::string& b) {
    return CQHSelecaoFiltro::ComparaSemCaixa(a, b) == 0;
}

// A number field of a filter: 0 selects every record.
template <class N>
bool Numero(N filtro, N valor) {
    // Only a zero in the filter is a wildcard. A record holding 0 still fails a set filter: filter
    // 5 against value 0 gives false.
    return filtro == 0 || filtro == valor;
}

}  // namespace

bool CQHSelecaoFiltro::CodigoIgual(const std::string& filtro, const std::string& codigo) {
    if (filtro.empty()) return true;
    // Both sides are cut, so this is equality of the cut texts and not a prefix search: "abc" does
    // not match "abcd", while "123456789012" matches "123456789012XYZ". substr from 0 accepts
    // texts shorter than the limit.
    return IguaisSemCaixa(filtro.substr(0, kTamanhoCodigo), codigo.substr(0, kTamanhoCodigo));
}

bool CQHSelecaoFiltro::PalavrasContidas(const std::string& texto, const std::string& palavras) {
    return VerificaFiltroTexto(texto, palavras);
}

// Compares the upper-cased byte values, so accented letters sort after Z: Ç is 0xC7 and Z is 0x5A.
// When one text is the start of the other, the shorter comes first: "Ana" against "Ana Maria"
// gives -1.
int CQHSelecaoFiltro::ComparaSemCaixa(const std::string& a, const std::string& b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const int ca = Maiuscula(static_cast<unsigned char>(a[i]));
        const int cb = Maiuscula(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool CQHSelecaoFiltro::Seleciona(const _REG_QH_FILTRO_CLIENTEPS& filtro,
                                 const CQHDadosCliente& cliente) {
    // Both pointers are settled first, so a matching code or document cannot bring back a client
    // that fails one of them.
    if (!Numero<uint32_t>(filtro.PonteiroCliente, cliente.GetPonteiroCliente()) ||
        !Numero<uint32_t>(filtro.PonteiroVelmoCliente, cliente.GetPonteiroVelmoCliente())) {
        return false;
    }
    const std::string cnpjCpf = leiaute::LeTexto(filtro.CnpjCpf);
    const std::string codigo = leiaute::LeTexto(filtro.Codigo);
    // Only the client's side is reduced to digits. The filter has to hold bare digits already:
    // "12345678000190" finds "12.345.678/0001-90", but the punctuated form finds nothing.
    const bool porCnpjCpf = !cnpjCpf.empty() && SomenteDigitos(cliente.GetCnpjCpf()) == cnpjCpf;
    const bool porCodigo = !codigo.empty() && CodigoIgual(codigo, cliente.GetCodigo());
    // With both fields set, one hit is enough, which lets a caller put the same typed text in both
    // without knowing whether it is a code or a document.
    if (!cnpjCpf.empty() && !codigo.empty()) return porCnpjCpf || porCodigo;
    if (!cnpjCpf.empty()) return porCnpjCpf;
    if (!codigo.empty()) return porCodigo;
    return true;
}

bool CQHSelecaoFiltro::Seleciona(const _REG_QH_FILTRO_VENDEDORPS& filtro,
                                 const CQHDadosVendedor& vendedor) {
    const uint32_t filial = filtro.PonteiroFilial;
    // A salesperson with branch 0 passes for every branch asked for, which Numero alone would
    // reject: filter 2 accepts branches 2 and 0 but not 3.
    return Numero<uint32_t>(filtro.PonteiroVendedor, vendedor.GetPonteiroVendedor()) &&
           Numero<uint32_t>(filtro.PonteiroVelmoVendedor, vendedor.GetPonteiroVelmoVendedor()) &&
           (filial == 0 || vendedor.GetPonteiroFilial() == 0 ||
            vendedor.GetPonteiroFilial() == filial) &&
           CodigoIgual(leiaute::LeTexto(filtro.Codigo), vendedor.GetCodigo());
}

bool CQHSelecaoFiltro::Seleciona(const _REG_QH_FILTRO_FORMA_PAGAMENTOPS& filtro,
                                 const CQHDadosFormaPagto& forma) {
    return Numero<uint32_t>(filtro.PonteiroFormaPagto, forma.GetPonteiroFormaPagto()) &&
           Numero<uint32_t>(filtro.PonteiroVelmoFormaPagto, forma.GetPonteiroVelmoFormaPagto()) &&
           CodigoIgual(leiaute::LeTexto(filtro.Codigo), forma.GetCodigo()) &&
           PalavrasContidas(forma.GetDescricao(), leiaute::LeTexto(filtro.Descricao));
}

bool CQHSelecaoFiltro::Seleciona(const _REG_QH_FILTRO_CONDICAO_PAGAMENTOPS& filtro,
                                 const CQHDadosCondicaoPagto& condicao, uint32_t hoje) {
    const uint32_t validade = condicao.GetDataValidade();
    // Dates as yyyymmdd numbers compare in calendar order. The validity day itself still counts,
    // and 0 means no expiry; with the flag off, expired conditions stay selectable.
    if (filtro.SomenteValidas != 0 && validade != 0 && validade < hoje) return false;
    return Numero<uint32_t>(filtro.PonteiroCondicaoPagto, condicao.GetPonteiroCondicaoPagto()) &&
           Numero<uint32_t>(filtro.PonteiroVelmoCondicaoPagto,
                            condicao.GetPonteiroVelmoCondicaoPagto()) &&
           Numero<uint32_t>(filtro.QuantidadeParcela,
                            static_cast<uint32_t>(condicao.GetQuantidadeParcela())) &&
           CodigoIgual(leiaute::LeTexto(filtro.Codigo), condicao.GetCodigo()) &&
           PalavrasContidas(condicao.GetNome(), leiaute::LeTexto(filtro.Nome));
}

bool CQHSelecaoFiltro::Seleciona(const _REG_QH_FILTRO_TABELA_PRECOPS& filtro,
                                 const CQHDadosTabelaPreco& tabela, uint32_t hoje) {
    const uint32_t validade = tabela.GetDataValidadeLimite();
    // No filter field switches this check off, unlike the one for payment conditions. A limit of
    // 20250601 still passes on 20250601 and fails the next day.
    if (validade != 0 && validade < hoje) return false;
    return Numero<uint32_t>(filtro.PonteiroTabelaPreco, tabela.GetPonteiroTabelaPreco()) &&
           Numero<uint32_t>(filtro.PonteiroVelmoTabelaPreco,
                            tabela.GetPonteiroVelmoTabelaPreco()) &&
           Numero<uint8_t>(filtro.TipoProdutoServico, tabela.GetTipoProdutoServico()) &&
           CodigoIgual(leiaute::LeTexto(filtro.CodigoTabelaPreco), tabela.GetCodigoTabelaPreco());
}

bool CQHSelecaoFiltro::Seleciona(const _REG_QH_FILTRO_PRODUTO_SERVICOPS& filtro,
                                 const CQHDadosProdutoServico& produto) {
    // Any set number field that differs rejects the product before its texts are looked at, so the
    // name and reference alternatives below cannot override it.
    if (!Numero<uint32_t>(filtro.PonteiroProdutoServicoChave,
                          produto.GetPonteiroProdutoServicoChave()) ||
        !Numero<uint32_t>(filtro.PonteiroProdutoServico, produto.GetPonteiroProdutoServico()) ||
        !Numero<uint32_t>(filtro.PonteiroVelmoProdutoServico,
                          produto.GetPonteiroVelmoProdutoServico()) ||
        !Numero<uint16_t>(filtro.PonteiroVelmoItemGrade1, produto.GetPonteiroVelmoItemGrade1()) ||
        !Numero<uint16_t>(filtro.PonteiroVelmoItemGrade2, produto.GetPonteiroVelmoItemGrade2()) ||
        !Numero<uint16_t>(filtro.PonteiroVelmoItemGrade3, produto.GetPonteiroVelmoItemGrade3()) ||
        !Numero<uint8_t>(filtro.TipoProdutoServico, produto.GetTipoProdutoServico())) {
        return false;
    }
    const std::string referencia = leiaute::LeTexto(filtro.ReferenciaPrincipal);
    // The name is a pointer in the struct, not an inline text like the reference, and it may be
    // null; hence the test before it is dereferenced.
    const char* nome =
        leiaute::Le<char*>(filtro, offsetof(_REG_QH_FILTRO_PRODUTO_SERVICOPS, NomeProdutoServico));
    // An empty reference matches every product, so with neither text set the next return selects
    // them all.
    const bool porReferencia = PalavrasContidas(produto.GetReferenciaPrincipal(), referencia);
    if (nome == nullptr || *nome == '\0') return porReferencia;
    if (PalavrasContidas(produto.GetNomeProdutoServico(), nome)) return true;
    // The emptiness test matters because porReferencia is true for an empty reference; without it,
    // a product that failed the name search would still be selected.
    return !referencia.empty() && porReferencia;
}

bool CQHSelecaoFiltro::Seleciona(const _REG_QH_FILTRO_CATEGORIAPS& filtro,
                                 const CQHDadosCategoria& categoria) {
    const std::string codigo = leiaute::LeTexto(filtro.Codigo);
    // The category code is compared whole, without the 12-character cut of CodigoIgual, so codes
    // that differ only from the 13th character on stay distinct.
    return Numero<uint32_t>(filtro.PonteiroVelmoCategoria, categoria.GetPonteiroVelmoCategoria()) &&
           Numero<uint32_t>(filtro.PonteiroCategoria, categoria.GetPonteiroCategoria()) &&
           (codigo.empty() || IguaisSemCaixa(codigo, categoria.GetCodigo()));
}

bool CQHSelecaoFiltro::Seleciona(const _REG_QH_FILTRO_SALDO_ESTOQUEPS& filtro,
                                 const CQHDadosSaldoEstoque& saldo) {
    // This looks at the record and not the filter, so even an all-zero filter leaves such a
    // balance out.
    if (saldo.GetPonteiroFilial() == 0 || saldo.GetPonteiroProdutoServicoChave() == 0) return false;
    return Numero<uint32_t>(filtro.PonteiroSaldoEstoque, saldo.GetPonteiroSaldoEstoque()) &&
           Numero<uint32_t>(filtro.PonteiroFilial, saldo.GetPonteiroFilial()) &&
           Numero<uint32_t>(filtro.PonteiroProdutoServicoChave,
                            saldo.GetPonteiroProdutoServicoChave());
}
