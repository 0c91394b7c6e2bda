/*
 * Keeps records already read in memory, one cache per record type, so that repeated reads of the
 * same number do not reach the back end. Each keyed LeBuffer method hands LeCache its cache, the
 * method that prepares it and a lambda that does the real read. LeCache refreshes, prepares the
 * cache if needed, then answers from it or reads and stores. The master record is a single one
 * with its own flag, and the coupon's customer data is built on top of the customer cache.
 * LimparBuffer resets everything at once.
 */
#include "vbnucleo/acesso/QHBufferDados.h"

namespace {

// Bucket counts of the caches: large tables get about a thousand.
constexpr std::size_t kBaldesPermissoes = 121;
constexpr std::size_t kBaldesGrandes = 1021;
constexpr std::size_t kBaldesProdutos = 1023;
constexpr std::size_t kBaldesPequenos = 113;
constexpr std::size_t kBaldesTabelas = 123;

// Texts of this length are a CPF written with its points and dash.
constexpr std::size_t kTamanhoCpfFormatado = 14;

}  // namespace

// Starts from the same state that LimparBuffer restores later, so first use and use after clearing
// take the same path through the prepare methods.
CQHBufferDados::CQHBufferDados() { LimparBuffer(); }

CQHBufferDados::~CQHBufferDados() = default;

template <class R>
void CQHBufferDados::Prepara(Cache<R>& cache, std::size_t baldes) {
    cache.registros.clear();
    // Sets room aside for this many records up front; it is not a limit, and further records just
    // make the table grow.
    cache.registros.reserve(baldes);
    cache.preenchido = true;
}

// Clears both maps together: a mask left without its record, or the reverse, would describe
// something no longer held.
template <class R, class D>
void CQHBufferDados::Prepara(CacheDetalhe<R, D>& cache, std::size_t baldes) {
    cache.registros.clear();
    cache.detalhes.clear();
    cache.registros.reserve(baldes);
    cache.detalhes.reserve(baldes);
    cache.preenchido = true;
}

// Read-through lookup by number. On a hit the stored record is copied to the caller and ler is not
// called; on a miss ler fills the caller's record, and a copy of that is stored. The caller gets a
// copy in both cases, so changing it does not alter the cache.
template <class R, class Ler>
long CQHBufferDados::LeCache(Cache<R>& cache, void (CQHBufferDados::*prepara)(), uint32_t numero,
                             R* saida, Ler ler) {
    if (saida == nullptr) return E_INVALIDARG;
    // Comes before the cache is looked at: should it empty the buffer, the test below prepares the
    // cache again, and no iterator is held across the call.
    Refresh();
    if (!cache.preenchido) (this->*prepara)();
    auto achado = cache.registros.find(numero);
    if (achado != cache.registros.end()) {
        *saida = achado->second;
        // A hit answers 0 even if the first read gave a positive status: a read that returned 5 is
        // stored and returns 5, the next one for that number returns 0.
        return 0;
    }
    const long status = ler(numero, saida);
    // Failures are not stored, so the next call for the same number asks the back end again.
    if (status < 0) return status;
    cache.registros.insert_or_assign(numero, *saida);
    return status;
}

// As above, for records whose content depends on a detail mask. A single record is held per
// number, along with the mask it was read with, and it is used only when the masks are equal.
// Product 77 read with 0x1234 and then with 1 is read twice, and the second read replaces the
// first; asking for 0x1234 again reads a third time. A wider mask does not serve a narrower
// request.
template <class R, class D, class Ler>
long CQHBufferDados::LeCache(CacheDetalhe<R, D>& cache, void (CQHBufferDados::*prepara)(),
                             uint32_t numero, R* saida, D detalhe, Ler ler) {
    if (saida == nullptr) return E_INVALIDARG;
    Refresh();
    if (!cache.preenchido) (this->*prepara)();
    auto mascara = cache.detalhes.find(numero);
    if (mascara != cache.detalhes.end() && mascara->second == detalhe) {
        auto achado = cache.registros.find(numero);
        if (achado != cache.registros.end()) {
            *saida = achado->second;
            return 0;
        }
    }
    const long status = ler(numero, saida, detalhe);
    if (status < 0) return status;
    // Replaces the record read with another mask, if there was one. Record and mask are written
    // together, and only after a good read, so a failed read leaves the earlier pair usable.
    cache.registros.insert_or_assign(numero, *saida);
    cache.detalhes.insert_or_assign(numero, detalhe);
    return status;
}

// A new cache member has to be reset here too, or its records would survive a clearing of the
// buffer.
void CQHBufferDados::LimparBuffer() {
    m_permissoes = {};
    m_clientes = {};
    m_vendedores = {};
    m_filiais = {};
    m_produtos = {};
    m_unidades = {};
    m_condicoes = {};
    m_emissores = {};
    m_formas = {};
    m_tabelas = {};
    m_usuarios = {};
    m_mestre.Limpar();
    m_mestrePreenchido = false;
    m_mestresFilial = {};
}

// This and the methods below are passed to LeCache as member pointers and run when a cache is not
// yet prepared. Calling one directly empties that cache.
void CQHBufferDados::InicializaBufferUsuarioPermissao() {
    Prepara(m_permissoes, kBaldesPermissoes);
}
void CQHBufferDados::InicializaBufferCliente() { Prepara(m_clientes, kBaldesGrandes); }
void CQHBufferDados::InicializaBufferVendedor() { Prepara(m_vendedores, kBaldesGrandes); }
void CQHBufferDados::InicializaBufferFilial() { Prepara(m_filiais, kBaldesPequenos); }
void CQHBufferDados::InicializaBufferProdutoServico() { Prepara(m_produtos, kBaldesProdutos); }
void CQHBufferDados::InicializaBufferUnidadeMedida() { Prepara(m_unidades, kBaldesPequenos); }
void CQHBufferDados::InicializaBufferCondicaoPagto() { Prepara(m_condicoes, kBaldesPequenos); }
void CQHBufferDados::InicializaBufferEmissorECF() { Prepara(m_emissores, kBaldesPequenos); }
void CQHBufferDados::InicializaBufferFormaPagto() { Prepara(m_formas, kBaldesPequenos); }
void CQHBufferDados::InicializaBufferTabelaPreco() { Prepara(m_tabelas, kBaldesTabelas); }
void CQHBufferDados::InicializaBufferUsuario() { Prepara(m_usuarios, kBaldesTabelas); }
void CQHBufferDados::InicializaBufferMestreFilial() { Prepara(m_mestresFilial, kBaldesPequenos); }

long CQHBufferDados::LeBufferUsuarioPermissao(uint32_t usuario,
                                              CQHDadosUsuarioPermissao* permissao) {
    return LeCache(
        m_permissoes, &CQHBufferDados::InicializaBufferUsuarioPermissao, usuario, permissao,
        [this](uint32_t n, CQHDadosUsuarioPermissao* r) { return LePermissaoUsuario(n, r); });
}

long CQHBufferDados::LeBufferCliente(uint32_t numero, CQHDadosCliente* cliente) {
    // The lambda captures this and is used only during the LeCache call. It calls LeCliente, the
    // unbuffered read; calling the buffered method there would recurse without end.
    return LeCache(m_clientes, &CQHBufferDados::InicializaBufferCliente, numero, cliente,
                   [this](uint32_t n, CQHDadosCliente* r) { return LeCliente(n, r); });
}

long CQHBufferDados::LeBufferVendedor(uint32_t numero, CQHDadosVendedor* vendedor) {
    return LeCache(m_vendedores, &CQHBufferDados::InicializaBufferVendedor, numero, vendedor,
                   [this](uint32_t n, CQHDadosVendedor* r) { return LeVendedor(n, r); });
}

long CQHBufferDados::LeBufferFilial(uint32_t numero, CQHDadosFilial* filial) {
    return LeCache(m_filiais, &CQHBufferDados::InicializaBufferFilial, numero, filial,
                   [this](uint32_t n, CQHDadosFilial* r) { return LeFilial(n, r); });
}

// The mask is not part of the key: alternating between two masks for the same product misses each
// time.
long CQHBufferDados::LeBufferProdutoServico(uint32_t numero, CQHDadosProdutoServico* produto,
                                            uint16_t detalhe) {
    return LeCache(m_produtos, &CQHBufferDados::InicializaBufferProdutoServico, numero, produto,
                   detalhe, [this](uint32_t n, CQHDadosProdutoServico* r, uint16_t d) {
                       return LeProdutoServico(n, r, d);
                   });
}

long CQHBufferDados::LeBufferUnidadeMedida(uint32_t numero, CQHDadosUnidadeMedida* unidade) {
    return LeCache(m_unidades, &CQHBufferDados::InicializaBufferUnidadeMedida, numero, unidade,
                   [this](uint32_t n, CQHDadosUnidadeMedida* r) { return LeUnidadeMedida(n, r); });
}

long CQHBufferDados::LeBufferCondicaoPagto(uint32_t numero, CQHDadosCondicaoPagto* condicao,
                                           uint8_t detalhe) {
    return LeCache(m_condicoes, &CQHBufferDados::InicializaBufferCondicaoPagto, numero, condicao,
                   detalhe, [this](uint32_t n, CQHDadosCondicaoPagto* r, uint8_t d) {
                       return LeCondicaoPagto(n, r, d);
                   });
}

long CQHBufferDados::LeBufferEmissorECF(uint32_t numero, CQHDadosEmissorECF* emissor,
                                        uint8_t detalhe) {
    return LeCache(
        m_emissores, &CQHBufferDados::InicializaBufferEmissorECF, numero, emissor, detalhe,
        [this](uint32_t n, CQHDadosEmissorECF* r, uint8_t d) { return LeEmissorECF(n, r, d); });
}

long CQHBufferDados::LeBufferFormaPagto(uint32_t numero, CQHDadosFormaPagto* forma) {
    return LeCache(m_formas, &CQHBufferDados::InicializaBufferFormaPagto, numero, forma,
                   [this](uint32_t n, CQHDadosFormaPagto* r) { return LeFormaPagto(n, r); });
}

long CQHBufferDados::LeBufferTabelaPreco(uint32_t numero, CQHDadosTabelaPreco* tabela,
                                         uint8_t detalhe) {
    return LeCache(
        m_tabelas, &CQHBufferDados::InicializaBufferTabelaPreco, numero, tabela, detalhe,
        [this](uint32_t n, CQHDadosTabelaPreco* r, uint8_t d) { return LeTabelaPreco(n, r, d); });
}

long CQHBufferDados::LeBufferUsuario(uint32_t numero, CQHDadosUsuario* usuario) {
    return LeCache(m_usuarios, &CQHBufferDados::InicializaBufferUsuario, numero, usuario,
                   [this](uint32_t n, CQHDadosUsuario* r) { return LeUsuario(n, r); });
}

// There is one master record, so no number and no map: m_mestrePreenchido says whether m_mestre
// may be used. The read goes into the member, not the caller's record, so on failure the caller's
// record stays as it was.
long CQHBufferDados::LeBufferMestre(CQHDadosMestre* mestre) {
    if (mestre == nullptr) return E_INVALIDARG;
    Refresh();
    long status = 0;
    if (!m_mestrePreenchido) {
        // An earlier failed read may have left part of its data in the member.
        m_mestre.Limpar();
        status = LeMestre(&m_mestre);
        if (status < 0) return status;
        // Set only after a read that did not fail; otherwise later calls would hand out an unread
        // master with status 0.
        m_mestrePreenchido = true;
    }
    mestre->Copiar(&m_mestre);
    return status;
}

// Keyed by branch number, with the 16-bit mask compared as for products.
long CQHBufferDados::LeBufferMestreFilial(uint32_t filial, CQHDadosMestreFilial* mestreFilial,
                                          uint16_t detalhe) {
    return LeCache(m_mestresFilial, &CQHBufferDados::InicializaBufferMestreFilial, filial,
                   mestreFilial, detalhe, [this](uint32_t n, CQHDadosMestreFilial* r, uint16_t d) {
                       return LeMestreFilial(n, r, d);
                   });
}

// Takes the customer from the registered record when the coupon points to one, else from the first
// customer entry in the coupon itself. With neither, the output is left cleared and the result is
// still 0, so the status does not tell whether a customer was found.
long CQHBufferDados::GetDadosClienteFromCupomFiscal(const CQHDadosCupom& cupom,
                                                    CQHDadosCupomDadosCliente* dados) {
    if (dados == nullptr) return E_INVALIDARG;
    // Cleared before anything can fail, so a failed customer read does not leave the data of an
    // earlier coupon in place.
    dados->Limpar();
    if (cupom.GetPonteiroCliente() != 0) {
        CQHDadosCliente cliente;
        const long status = LeBufferCliente(cupom.GetPonteiroCliente(), &cliente);
        if (status < 0) return status;
        const std::string cnpjCpf = cliente.GetCnpjCpf();
        dados->SetNumero(cliente.GetNumero());
        dados->SetCpfCnpj(cnpjCpf);
        dados->SetUF(cliente.GetSiglaEstado());
        // Depends on the text being formatted: a CPF has 11 digits, two points and a dash, 14 in
        // all, while a formatted CNPJ has 18. Any other length gives 'J'.
        dados->SetTipoPessoa(cnpjCpf.size() == kTamanhoCpfFormatado ? 'F' : 'J');
        // The flag is inverted: Brasil 0 becomes Exterior 1, and any other value becomes 0.
        dados->SetExterior(cliente.GetBrasil() == 0 ? 1 : 0);
        dados->SetNomeCliente(cliente.GetNome());
        dados->SetEnderecoCliente(cliente.GetEndereco());
        dados->SetBairroCliente(cliente.GetBairro());
        dados->SetComplementoCliente(cliente.GetComplemento());
        dados->SetMunicipioCliente(cliente.GetNomeCidade());
    } else if (cupom.GetQuantidadeCliente() > 0) {
        dados->Copiar(&cupom.GetRefCliente(0));
    }
    // A positive status from LeBufferCliente is not passed on; callers see 0 or a failure.
    return 0;
}
