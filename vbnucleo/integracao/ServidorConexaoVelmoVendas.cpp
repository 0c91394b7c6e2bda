// Sellers, clients, suppliers and price tables: read one, find by code,
// search.
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "plataforma/Relogio.h"
#include "vbnucleo/arquivos/QHArqBufferCliente.h"
#include "vbnucleo/arquivos/QHArqBufferTabPreco.h"
#include "vbnucleo/arquivos/QHArqBufferVendedor.h"
#include "vbnucleo/base/QHFuncoesTexto.h"
#include "vbnucleo/integracao/ServidorConexaoVelmo.h"
#include "vbnucleo/integracao/ServidorConexaoVelmoComum.h"

using namespace velmo;

namespace {

// Sizes in bytes of one record in each file. They bound the fixed offsets used below: the highest
// ones read are 74 for a seller, 464 for a client and 82 for a price table.
constexpr uint32_t kTamanhoVendedor = 112;
constexpr uint32_t kTamanhoCliente = 520;
constexpr uint32_t kTamanhoTabela = 120;
// The item is copied out as its first 31 bytes; the last byte of the record is left behind.
constexpr uint32_t kTamanhoTabelaItem = 32;

// Copies up to largura bytes of a code into a zeroed filter field.
template <size_t N>
void PoeCodigo(char (&campo)[N], const std::string& codigo) {
    std::memset(campo, 0, N);
    // A code of N bytes or more fills the field and leaves no terminating zero, so the filters
    // compare it with an explicit width. A longer code is cut at N.
    std::memcpy(campo, codigo.data(), std::min(codigo.size(), N));
}

}  // namespace

// Packs the date so that number order is date order: day 5 of month 3 in 2000 gives 20000000 + 300
// + 5 = 20000305. Price table limits on disk are compared with it directly.
uint32_t CServidorConexaoVelmo::Hoje() {
    const DataHora d = Relogio::Atual().Agora();
    return static_cast<uint32_t>(d.ano * 10000 + d.mes * 100 + d.dia);
}

// --- sellers ---------------------------------------------------------------

void CServidorConexaoVelmo::RegToPsVendedor(uint32_t posicao, const uint8_t* r,
                                            _REG_QH_VENDEDORPS* ps) {
    // The caller's struct may hold an earlier result, so whatever the copies below do not set has
    // to read as zero.
    std::memset(ps, 0, sizeof *ps);
    // The position comes from the caller, since the record is not asked for its own place in the
    // file.
    ps->PonteiroVendedor = posicao;
    CopiaCampo(&ps->PonteiroFilial, r, 0);
    CopiaCampo(&ps->PonteiroVelmoVendedor, r, 8);
    CopiaTextoEm(ps->Codigo, sizeof ps->Codigo, r, 12);
    CopiaTextoEm(ps->Nome, sizeof ps->Nome, r, 24);
}

// Each filter field that is zero or empty sets no condition; those that are set must all hold.
bool CServidorConexaoVelmo::VerificaFiltroVendedor(uint32_t posicao, const uint8_t* r,
                                                   const _REG_QH_FILTRO_VENDEDORPS& filtro) {
    // A nonzero byte 74 marks a deleted seller. The test stands first, so not even a filter on the
    // seller's own position brings one back.
    if (r[74] != 0) return false;
    if (filtro.PonteiroVendedor != 0 && filtro.PonteiroVendedor != posicao) return false;
    if (filtro.PonteiroVelmoVendedor != 0 && filtro.PonteiroVelmoVendedor != U32(r, 8)) return false;
    const uint32_t filial = U32(r, 0);
    // A seller with branch 0 belongs to every branch. A filter on branch 2 keeps sellers of
    // branches 0 and 2 and drops one of branch 3.
    if (filtro.PonteiroFilial != 0 && filial != 0 && filial != filtro.PonteiroFilial) return false;
    if (filtro.Codigo[0] != '\0' &&
        !TextoIgual(filtro.Codigo, reinterpret_cast<const char*>(r + 12), 12)) {
        return false;
    }
    return true;
}

// Gives a three-way result whose sign matters: BuscaVendedores sorts a before b when it is
// negative. Sellers with equal names come out in no fixed order, because std::sort is not stable.
int CServidorConexaoVelmo::OrdenaNomeVendedor(const _REG_QH_VENDEDORPS& a,
                                              const _REG_QH_VENDEDORPS& b) {
    return ComparaTexto(a.Nome, b.Nome, sizeof a.Nome);
}

// Reads by position without the filter, so a deleted seller is returned too. The output is blank
// whenever opening or reading fails, and a positive status from AbreBuffer is not passed on:
// success is 0.
long CServidorConexaoVelmo::LeVendedor(uint32_t posicao, _REG_QH_VENDEDORPS* vendedor) {
    std::memset(vendedor, 0, sizeof *vendedor);
    CQHArqBufferVendedor buffer;
    if (const long r = AbreBuffer(&buffer); r < 0) return r;
    std::vector<uint8_t> registro(kTamanhoVendedor);
    if (const long r = LeRegistro(buffer.ArqVendedor, posicao, &registro); r < 0) return r;
    RegToPsVendedor(posicao, registro.data(), vendedor);
    return 0;
}

// Scans the whole seller file, keeps what VerificaFiltroVendedor accepts and sorts it by name. On
// success the caller owns the list and frees it with LiberaLista; no match is a success with an
// empty list.
long CServidorConexaoVelmo::BuscaVendedores(const _REG_QH_FILTRO_VENDEDORPS& filtro,
                                            _REG_QH_LISTA_VENDEDORPS* lista) {
    // Cleared before anything can fail, so that on an early return the caller does not see a stale
    // count or pointer.
    lista->Quantidade = 0;
    lista->Lista = nullptr;
    CQHArqBufferVendedor buffer;
    // Kept apart from the later statuses because a nonnegative result of the opening is what the
    // caller gets back at the end.
    const long abertura = AbreBuffer(&buffer);
    if (abertura < 0) return abertura;
    std::vector<_REG_QH_VENDEDORPS> elementos;
    const long r = Varre(
        buffer.ArqVendedor, kTamanhoVendedor,
        [&](uint32_t p, const uint8_t* reg) { return VerificaFiltroVendedor(p, reg, filtro); },
        [](uint32_t p, const uint8_t* reg, _REG_QH_VENDEDORPS* ps) {
            RegToPsVendedor(p, reg, ps);
            return 0L;
        },
        &elementos);
    if (r < 0) return r;
    // The order also decides which seller ExisteVendedor takes, as that method uses element 0.
    std::sort(elementos.begin(), elementos.end(),
              [](const auto& a, const auto& b) { return OrdenaNomeVendedor(a, b) < 0; });
    if (const long e = EntregaLista(&elementos, lista); e < 0) return e;
    return abertura;
}

// Converts the UTF-16 code to the single-byte text the records hold, then does the same search as
// the overload below.
long CServidorConexaoVelmo::ExisteVendedor(const std::u16string& codigo,
                                           _REG_QH_VENDEDORPS* vendedor) {
    return ExisteVendedor(Ansi(codigo), vendedor);
}

// Not finding the code is no error: the status is that of the search and the seller stays zeroed,
// so callers tell the two apart by PonteiroVendedor. An empty code sets no condition and yields
// the first seller by name.
long CServidorConexaoVelmo::ExisteVendedor(const std::string& codigo,
                                           _REG_QH_VENDEDORPS* vendedor) {
    std::memset(vendedor, 0, sizeof *vendedor);
    _REG_QH_FILTRO_VENDEDORPS filtro{};
    PoeCodigo(filtro.Codigo, codigo);
    _REG_QH_LISTA_VENDEDORPS lista{};
    const long r = BuscaVendedores(filtro, &lista);
    // The copy must come before LiberaLista, which gives up the array it reads from.
    if (r >= 0 && lista.Quantidade > 0) *vendedor = lista.Lista[0];
    LiberaLista(&lista);
    return r;
}

// --- clients ---------------------------------------------------------------

void CServidorConexaoVelmo::RegToPsCliente(uint32_t posicao, const uint8_t* r,
                                           _REG_QH_CLIENTEPS* ps) {
    std::memset(ps, 0, sizeof *ps);
    ps->PonteiroCliente = posicao;
    // Here the Velmo pointer lies at offset 0, while a seller record has it at 8; the offsets of
    // one kind of record do not carry over to another.
    CopiaCampo(&ps->PonteiroVelmoCliente, r, 0);
    CopiaCampo(&ps->PonteiroTabPrecoProduto, r, 16);
    CopiaCampo(&ps->PonteiroTabPrecoServico, r, 20);
    CopiaCampo(&ps->Numero, r, 24);
    CopiaCampo(&ps->CodigoMunicipioIBGE, r, 28);
    CopiaCampo(&ps->PonteiroFormaPagamento, r, 40);
    CopiaCampo(&ps->PonteiroCondicaoPagamento, r, 44);
    // Every text lies 16 bytes further on disk.
    CopiaTextoEm(ps->CnpjCpf, sizeof ps->CnpjCpf, r, 48);
    CopiaTextoEm(ps->Codigo, sizeof ps->Codigo, r, 68);
    CopiaTextoEm(ps->Nome, sizeof ps->Nome, r, 80);
    CopiaTextoEm(ps->Endereco, sizeof ps->Endereco, r, 132);
    CopiaTextoEm(ps->Bairro, sizeof ps->Bairro, r, 174);
    CopiaTextoEm(ps->Complemento, sizeof ps->Complemento, r, 196);
    CopiaTextoEm(ps->NomeCidade, sizeof ps->NomeCidade, r, 218);
    CopiaTextoEm(ps->SiglaEstado, sizeof ps->SiglaEstado, r, 260);
    CopiaTextoEm(ps->InscricaoEstadual, sizeof ps->InscricaoEstadual, r, 264);
    CopiaTextoEm(ps->InscricaoSuframa, sizeof ps->InscricaoSuframa, r, 286);
    CopiaTextoEm(ps->CEP, sizeof ps->CEP, r, 296);
    CopiaTextoEm(ps->InscricaoMunicipal, sizeof ps->InscricaoMunicipal, r, 314);
    CopiaTextoEm(ps->CEI, sizeof ps->CEI, r, 336);
    CopiaTextoEm(ps->InscricaoEstadualSub, sizeof ps->InscricaoEstadualSub, r, 350);
    CopiaTextoEm(ps->Fone1, sizeof ps->Fone1, r, 370);
    CopiaTextoEm(ps->Fax, sizeof ps->Fax, r, 382);
    CopiaTextoEm(ps->Email, sizeof ps->Email, r, 394);
    // These are single bytes taken straight from the record. Byte 461, between the first two, is
    // the deletion mark; it is skipped here and tested in VerificaFiltroCliente.
    ps->VendaBloqueada = r[460];
    ps->TipoPessoa = r[462];
    ps->Brasil = r[463];
    ps->SemNumero = r[464];
}

// The two pointers must match when set, but code and document are alternatives: one of them
// matching is enough. ExisteCliente depends on this, since it puts the same text in both.
bool CServidorConexaoVelmo::VerificaFiltroCliente(uint32_t posicao, const uint8_t* r,
                                                  const _REG_QH_FILTRO_CLIENTEPS& filtro) {
    if (r[461] != 0) return false;
    if (filtro.PonteiroCliente != 0 && filtro.PonteiroCliente != posicao) return false;
    if (filtro.PonteiroVelmoCliente != 0 && filtro.PonteiroVelmoCliente != U32(r, 0)) return false;
    const bool semCodigo = filtro.Codigo[0] == '\0';
    const bool semDocumento = filtro.CnpjCpf[0] == '\0';
    // With neither text given, the pointers alone decide. Without this exit such a filter would
    // fall through to the final false and find nobody.
    if (semCodigo && semDocumento) return true;
    if (!semCodigo && TextoIgual(filtro.Codigo, reinterpret_cast<const char*>(r + 68), 12)) {
        return true;
    }
    if (!semDocumento) {
        // The record may keep the document with punctuation, so it is reduced to digits first:
        // 12.345.678/0001-90 is compared as 12345678000190. The filter's text is not reduced, so a
        // caller has to send digits only.
        const std::string digitos = SomenteDigitos(Texto(r + 48, 20));
        char documento[20] = {};
        // The buffer starts zeroed and the copy is capped at its 20 bytes, which gives the
        // comparison a full-width field to read even for a short document.
        std::memcpy(documento, digitos.data(), std::min(digitos.size(), sizeof documento));
        if (TextoIgual(filtro.CnpjCpf, documento, sizeof documento)) return true;
    }
    return false;
}

int CServidorConexaoVelmo::OrdenaNomeCliente(const _REG_QH_CLIENTEPS& a,
                                             const _REG_QH_CLIENTEPS& b) {
    return ComparaTexto(a.Nome, b.Nome, sizeof a.Nome);
}

// Works as LeVendedor does: no filter, so deleted clients are readable by position, and a blank
// output on failure.
long CServidorConexaoVelmo::LeCliente(uint32_t posicao, _REG_QH_CLIENTEPS* cliente) {
    std::memset(cliente, 0, sizeof *cliente);
    CQHArqBufferCliente buffer;
    if (const long r = AbreBuffer(&buffer); r < 0) return r;
    std::vector<uint8_t> registro(kTamanhoCliente);
    if (const long r = LeRegistro(buffer.ArqCliente, posicao, &registro); r < 0) return r;
    RegToPsCliente(posicao, registro.data(), cliente);
    return 0;
}

// The client counterpart of BuscaVendedores, with the same rules for the status, the sorting by
// name and the ownership of the list.
long CServidorConexaoVelmo::BuscaClientes(const _REG_QH_FILTRO_CLIENTEPS& filtro,
                                          _REG_QH_LISTA_CLIENTEPS* lista) {
    lista->Quantidade = 0;
    lista->Lista = nullptr;
    CQHArqBufferCliente buffer;
    const long abertura = AbreBuffer(&buffer);
    if (abertura < 0) return abertura;
    std::vector<_REG_QH_CLIENTEPS> elementos;
    const long r = Varre(
        buffer.ArqCliente, kTamanhoCliente,
        [&](uint32_t p, const uint8_t* reg) { return VerificaFiltroCliente(p, reg, filtro); },
        [](uint32_t p, const uint8_t* reg, _REG_QH_CLIENTEPS* ps) {
            RegToPsCliente(p, reg, ps);
            return 0L;
        },
        &elementos);
    if (r < 0) return r;
    std::sort(elementos.begin(), elementos.end(),
              [](const auto& a, const auto& b) { return OrdenaNomeCliente(a, b) < 0; });
    if (const long e = EntregaLista(&elementos, lista); e < 0) return e;
    return abertura;
}

long CServidorConexaoVelmo::ExisteCliente(const std::u16string& codigo, _REG_QH_CLIENTEPS* cliente) {
    return ExisteCliente(Ansi(codigo), cliente);
}

// Returns the search's status even when nobody matches; the client is then all zero. If one
// client's code equals the document digits of another, both match and the first by name is taken.
long CServidorConexaoVelmo::ExisteCliente(const std::string& codigo, _REG_QH_CLIENTEPS* cliente) {
    std::memset(cliente, 0, sizeof *cliente);
    // One text for both: the client's code or the digits of its CNPJ or CPF.
    _REG_QH_FILTRO_CLIENTEPS filtro{};
    PoeCodigo(filtro.CnpjCpf, codigo);
    PoeCodigo(filtro.Codigo, codigo);
    _REG_QH_LISTA_CLIENTEPS lista{};
    const long r = BuscaClientes(filtro, &lista);
    if (r >= 0 && lista.Quantidade > 0) *cliente = lista.Lista[0];
    LiberaLista(&lista);
    return r;
}

// Asks the ERP for a supplier through a query object instead of reading a local file, and delivers
// it in the client layout.
long CServidorConexaoVelmo::GetFornecedor(uint32_t ponteiroVelmo, _REG_QH_CLIENTEPS* fornecedor) {
    std::memset(fornecedor, 0, sizeof *fornecedor);
    // The output is already zeroed at this point, so a connection on a local base gets the refusal
    // and a blank supplier.
    if (GetBaseLocal()) return QH_E_SOMENTE_SERVIDOR;
    CQHAtualizaDadosVelmo consulta;
    if (const long r = InicializaConsulta(&consulta); r < 0) return r;
    REG_QH_CLIENTE registro{};
    const long r = consulta.GetFornecedor(ponteiroVelmo, &registro);
    if (r < 0) return r;
    // The answer has the layout of a client record on disk, so the same conversion serves.
    // Position 0 is passed because the supplier was not read from the client file; PonteiroCliente
    // is therefore 0 on success too.
    RegToPsCliente(0, reinterpret_cast<const uint8_t*>(&registro), fornecedor);
    return r;
}

// Gives the query this connection's mode, company, user and session number. A negative result
// means the query must not be used, and GetFornecedor stops there.
long CServidorConexaoVelmo::InicializaConsulta(CQHAtualizaDadosVelmo* consulta) const {
    consulta->SetBaseLocal(GetBaseLocal());
    return consulta->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
}

// --- price tables ----------------------------------------------------------

void CServidorConexaoVelmo::RegToPsTabelaPreco(uint32_t posicao, const uint8_t* r,
                                               _REG_QH_TABELA_PRECOPS* ps) {
    // This also leaves ListaItem null and QuantidadeItem 0. The first item and the item count, at
    // offsets 4 and 12 of the record, are not copied; LeTabelaPrecoItem reads them from the raw
    // bytes.
    std::memset(ps, 0, sizeof *ps);
    ps->PonteiroTabelaPreco = posicao;
    CopiaCampo(&ps->PonteiroVelmoTabelaPreco, r, 0);
    CopiaCampo(&ps->DataValidadeLimite, r, 8);
    CopiaTextoEm(ps->CodigoTabelaPreco, sizeof ps->CodigoTabelaPreco, r, 16);
    CopiaTextoEm(ps->NomeTabelaPreco, sizeof ps->NomeTabelaPreco, r, 28);
    ps->TipoProdutoServico = r[80];
    ps->ConsiderarIPI = r[81];
}

// As in the other filters, zero or empty fields set no condition. Unlike them, this one also drops
// tables by date, whatever the filter says.
bool CServidorConexaoVelmo::VerificaFiltroTabelaPreco(uint32_t posicao, const uint8_t* r,
                                                      const _REG_QH_FILTRO_TABELA_PRECOPS& filtro) {
    if (r[82] != 0) return false;
    if (filtro.PonteiroTabelaPreco != 0 && filtro.PonteiroTabelaPreco != posicao) return false;
    if (filtro.TipoProdutoServico != 0 && filtro.TipoProdutoServico != r[80]) return false;
    if (filtro.PonteiroVelmoTabelaPreco != 0 && filtro.PonteiroVelmoTabelaPreco != U32(r, 0)) {
        return false;
    }
    const uint32_t validade = U32(r, 8);
    // A limit of 0 means no limit, and the limit day itself is still valid: a table that ends
    // today passes, one that ended yesterday does not.
    if (validade != 0 && validade < Hoje()) return false;
    if (filtro.CodigoTabelaPreco[0] != '\0' &&
        !TextoIgual(filtro.CodigoTabelaPreco, reinterpret_cast<const char*>(r + 16), 12)) {
        return false;
    }
    return true;
}

// Fills the item list of a table already converted, from the run of n consecutive item records
// starting at primeiro. Without the kLeItens flag, or with no items, it succeeds and leaves the
// list null.
long CServidorConexaoVelmo::LeTabelaPrecoItem(const uint8_t* tabela, _REG_QH_TABELA_PRECOPS* ps,
                                              CQHArqBufferTabPreco* buffer, uint8_t flags) {
    const uint32_t primeiro = U32(tabela, 4);
    const uint32_t n = U32(tabela, 12);
    if ((flags & kLeItens) == 0 || n == 0) return 0;
    auto* itens = AlocaArray<_REG_QH_TABELA_PRECO_ITEMPS>(n);
    if (itens == nullptr) return E_OUTOFMEMORY;
    // The block is attached to the table before the first read, so that after a failed read the
    // caller can still reach it and free it with delete[].
    ps->ListaItem = itens;
    ps->QuantidadeItem = n;
    std::vector<uint8_t> registro(kTamanhoTabelaItem);
    for (uint32_t i = 0; i < n; ++i) {
        // The sum is made in 64 bits: in 32 bits a first position of 4294967295 plus 1 would wrap
        // to 0 and read the wrong record.
        if (const long r = LeRegistro(buffer->ArqTabelaPrecoItem, int64_t{primeiro} + i, &registro);
            r < 0) {
            return r;
        }
        std::memcpy(&itens[i], registro.data(), 31);
    }
    return 0;
}

// Reads by position, so neither the deletion mark nor the date is checked. The caller owns
// tabela->ListaItem, which may be set even when the status is negative.
long CServidorConexaoVelmo::LeTabelaPreco(uint32_t posicao, _REG_QH_TABELA_PRECOPS* tabela,
                                          uint8_t flags) {
    std::memset(tabela, 0, sizeof *tabela);
    CQHArqBufferTabPreco buffer;
    if (const long r = AbreBuffer(&buffer); r < 0) return r;
    std::vector<uint8_t> registro(kTamanhoTabela);
    if (const long r = LeRegistro(buffer.ArqTabelaPreco, posicao, &registro); r < 0) return r;
    RegToPsTabelaPreco(posicao, registro.data(), tabela);
    return LeTabelaPrecoItem(registro.data(), tabela, &buffer, flags);
}

namespace {

// The items of a sorted index whose first member is valor.
void Posicoes(const std::vector<std::pair<uint32_t, uint32_t>>& indice, uint32_t valor,
              std::vector<uint32_t>* posicoes) {
    // The pair (valor, 0) sorts before any other pair with that first member, so the search lands
    // on the first of them. With (5,2), (7,0), (7,3) and valor 7, positions 0 and 3 are added.
    auto i = std::lower_bound(indice.begin(), indice.end(), std::make_pair(valor, 0u));
    for (; i != indice.end() && i->first == valor; ++i) posicoes->push_back(i->second);
}

}  // namespace

// Finds the items of one table that carry a given key or a given product without reading the whole
// run each time. Two sorted indexes, kept per table position in m_indicesPreco, give the item
// numbers; the items themselves are then read from the file.
long CServidorConexaoVelmo::ItensDoPreco(uint32_t posicao, uint32_t chave, uint32_t produto,
                                         _REG_QH_TABELA_PRECOPS* tabela,
                                         std::vector<_REG_QH_TABELA_PRECO_ITEMPS>* itens) {
    std::memset(tabela, 0, sizeof *tabela);
    itens->clear();
    CQHArqBufferTabPreco buffer;
    if (const long r = AbreBuffer(&buffer); r < 0) return r;
    std::vector<uint8_t> registro(kTamanhoTabela);
    if (const long r = LeRegistro(buffer.ArqTabelaPreco, posicao, &registro); r < 0) return r;
    RegToPsTabelaPreco(posicao, registro.data(), tabela);
    const uint32_t primeiro = U32(registro.data(), 4);
    const uint32_t n = U32(registro.data(), 12);
    if (n == 0) return 0;
    const ArquivoPosix* arquivo = buffer.ArqTabelaPrecoItem.ArquivoAberto();
    // Taken before any item is read. If the file changes while the index is being built, the index
    // carries the older identity and the next call does not accept it.
    const IdentidadeArquivo identidade =
        arquivo != nullptr ? arquivo->LeIdentidade() : IdentidadeArquivo();
    std::vector<uint8_t> item(kTamanhoTabelaItem);
    auto le = [&](uint32_t i, _REG_QH_TABELA_PRECO_ITEMPS* ps) {
        const long r = LeRegistro(buffer.ArqTabelaPrecoItem, int64_t{primeiro} + i, &item);
        if (r >= 0) std::memcpy(ps, item.data(), 31);
        return r;
    };
    // The first pass may use the kept index; the second always builds a new one. The limit of two
    // keeps a file that goes on changing from holding the caller here.
    for (int vez = 0; vez < 2; ++vez) {
        std::shared_ptr<const IndicePreco> indice;
        {
            std::lock_guard<std::mutex> trava(m_mutexPreco);
            auto achado = m_indicesPreco.find(posicao);
            // An index is reused just when the item file, the start of the run and its length are
            // all the same; a table moved to another run needs a new one. A negative size means
            // there is no identity to compare.
            if (vez == 0 && achado != m_indicesPreco.end() && identidade.tamanho >= 0 &&
                achado->second->itens == identidade && achado->second->primeiro == primeiro &&
                achado->second->quantidade == n)
                indice = achado->second;
        }
        if (!indice) {
            // The whole run read once, into the key and product orders.
            auto novo = std::make_shared<IndicePreco>();
            novo->itens = identidade;
            novo->primeiro = primeiro;
            novo->quantidade = n;
            novo->porChave.reserve(n);
            novo->porProduto.reserve(n);
            for (uint32_t i = 0; i < n; ++i) {
                _REG_QH_TABELA_PRECO_ITEMPS ps{};
                if (const long r = le(i, &ps); r < 0) return r;
                // Each pair ends in the item's number within the run, not its record number; le
                // adds primeiro when reading.
                novo->porChave.emplace_back(ps.PonteiroProdutoServicoChave, i);
                novo->porProduto.emplace_back(ps.PonteiroVelmoProdutoServico, i);
            }
            std::sort(novo->porChave.begin(), novo->porChave.end());
            std::sort(novo->porProduto.begin(), novo->porProduto.end());
            if (identidade.tamanho >= 0) {
                // The lock covers the map alone and not the long read above. Two threads may build
                // the same index at once, and the last one stored remains; the shared pointer
                // keeps the other alive while it is in use.
                std::lock_guard<std::mutex> trava(m_mutexPreco);
                m_indicesPreco[posicao] = novo;
            }
            indice = std::move(novo);
        }
        std::vector<uint32_t> posicoes;
        Posicoes(indice->porChave, chave, &posicoes);
        Posicoes(indice->porProduto, produto, &posicoes);
        // An item that matches by key and by product comes twice. Positions 1, 4 from the key and
        // 4, 6 from the product become 1, 4, 6, which also restores the order of the file.
        std::sort(posicoes.begin(), posicoes.end());
        posicoes.erase(std::unique(posicoes.begin(), posicoes.end()), posicoes.end());
        bool conforme = true;
        for (const uint32_t i : posicoes) {
            _REG_QH_TABELA_PRECO_ITEMPS ps{};
            if (const long r = le(i, &ps); r < 0) return r;
            // An item that no longer names the key or the product: the file
            // changed within its time stamp; the index is made again.
            conforme = ps.PonteiroProdutoServicoChave == chave ||
                       ps.PonteiroVelmoProdutoServico == produto;
            if (!conforme) break;
            itens->push_back(ps);
        }
        if (conforme) return 0;
        // Items gathered before the mismatch are dropped, or the second pass would add them again.
        itens->clear();
    }
    return 0;
}

// Searches the tables and, when flags ask for it, reads the items of each match during the scan.
// The result keeps the order of the scan, as nothing is sorted here. The caller frees it with
// LiberaListaTabelaPreco, since each table may own a list of items.
long CServidorConexaoVelmo::BuscaTabelasPreco(const _REG_QH_FILTRO_TABELA_PRECOPS& filtro,
                                              _REG_QH_LISTA_TABELA_PRECOPS* lista, uint8_t flags) {
    lista->Quantidade = 0;
    lista->Lista = nullptr;
    CQHArqBufferTabPreco buffer;
    const long abertura = AbreBuffer(&buffer);
    if (abertura < 0) return abertura;
    std::vector<_REG_QH_TABELA_PRECOPS> elementos;
    const long r = Varre(
        buffer.ArqTabelaPreco, kTamanhoTabela,
        [&](uint32_t p, const uint8_t* reg) { return VerificaFiltroTabelaPreco(p, reg, filtro); },
        [&](uint32_t p, const uint8_t* reg, _REG_QH_TABELA_PRECOPS* ps) {
            RegToPsTabelaPreco(p, reg, ps);
            const long s = LeTabelaPrecoItem(reg, ps, &buffer, flags);
            // Frees the list of the table that failed, which may be partly filled. The tables
            // gathered before it are dealt with after the scan.
            if (s < 0) delete[] ps->ListaItem;
            return s;
        },
        &elementos);
    if (r < 0) {
        // The elements are plain structs whose destruction frees nothing, so the item lists must
        // be released by hand. Tables without items have a null pointer, which delete[] accepts.
        for (auto& e : elementos) delete[] e.ListaItem;
        return r;
    }
    if (const long e = EntregaLista(&elementos, lista); e < 0) {
        for (auto& t : elementos) delete[] t.ListaItem;
        return e;
    }
    return abertura;
}

long CServidorConexaoVelmo::ExisteTabelaPreco(uint8_t tipo, const std::u16string& codigo,
                                              _REG_QH_TABELA_PRECOPS* tabela, uint8_t flags) {
    return ExisteTabelaPreco(tipo, Ansi(codigo), tabela, flags);
}

// A tipo of 0 accepts tables of either kind. When nothing matches, the table stays zeroed and the
// status is still that of the search. On a match the caller owns ListaItem and releases it with
// delete[].
long CServidorConexaoVelmo::ExisteTabelaPreco(uint8_t tipo, const std::string& codigo,
                                              _REG_QH_TABELA_PRECOPS* tabela, uint8_t flags) {
    std::memset(tabela, 0, sizeof *tabela);
    _REG_QH_FILTRO_TABELA_PRECOPS filtro{};
    PoeCodigo(filtro.CodigoTabelaPreco, codigo);
    filtro.TipoProdutoServico = tipo;
    _REG_QH_LISTA_TABELA_PRECOPS lista{};
    const long r = BuscaTabelasPreco(filtro, &lista, flags);
    if (r >= 0 && lista.Quantidade > 0) {
        // The first table takes its items with it; the others are freed.
        *tabela = lista.Lista[0];
        // With the pointer cleared, LiberaListaTabelaPreco cannot free the items that now belong
        // to tabela.
        lista.Lista[0].ListaItem = nullptr;
        lista.Lista[0].QuantidadeItem = 0;
    }
    LiberaListaTabelaPreco(&lista);
    return r;
}
