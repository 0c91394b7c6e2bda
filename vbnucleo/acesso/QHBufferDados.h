#pragma once
// CQHBufferDados: the data facade the system uses. Besides every operation of
// CQHAcesso it keeps read caches, by record number, of the records read most
// often; a LeBuffer read serves a cached copy or reads through the facade and
// keeps what it got (never a failed read). Caches with a detail mask serve a
// copy only for the same mask. All caches empty together after an idle time.

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "vbnucleo/acesso/QHBufferDadosBase.h"
#include "vbnucleo/registros/QHDadosCupomDadosCliente.h"

class CQHBufferDados : public CQHBufferDadosBase {
public:
    CQHBufferDados();
    ~CQHBufferDados() override;

    void LimparBuffer() override;

    virtual long LeBufferUsuarioPermissao(uint32_t usuario, CQHDadosUsuarioPermissao* permissao);
    virtual long LeBufferCliente(uint32_t numero, CQHDadosCliente* cliente);
    virtual long LeBufferVendedor(uint32_t numero, CQHDadosVendedor* vendedor);
    virtual long LeBufferFilial(uint32_t numero, CQHDadosFilial* filial);
    virtual long LeBufferProdutoServico(uint32_t numero, CQHDadosProdutoServico* produto,
                                        uint16_t detalhe);
    virtual long LeBufferUnidadeMedida(uint32_t numero, CQHDadosUnidadeMedida* unidade);
    virtual long LeBufferCondicaoPagto(uint32_t numero, CQHDadosCondicaoPagto* condicao,
                                       uint8_t detalhe);
    virtual long LeBufferEmissorECF(uint32_t numero, CQHDadosEmissorECF* emissor, uint8_t detalhe);
    virtual long LeBufferFormaPagto(uint32_t numero, CQHDadosFormaPagto* forma);
    virtual long LeBufferTabelaPreco(uint32_t numero, CQHDadosTabelaPreco* tabela, uint8_t detalhe);
    virtual long LeBufferUsuario(uint32_t numero, CQHDadosUsuario* usuario);
    virtual long LeBufferMestre(CQHDadosMestre* mestre);
    virtual long LeBufferMestreFilial(uint32_t filial, CQHDadosMestreFilial* mestreFilial,
                                      uint16_t detalhe);
    // The client data to print on a coupon: from the coupon's client number
    // (through the client cache) or else from the coupon's first client entry.
    virtual long GetDadosClienteFromCupomFiscal(const CQHDadosCupom& cupom,
                                                CQHDadosCupomDadosCliente* dados);

protected:
    // Keeps the caches: a new back end does not make cached records stale.
    long OnInicializa() override { return 0; }

private:
    template <class R>
    struct Cache {
        std::unordered_map<uint32_t, R> registros;
        bool preenchido = false;
    };
    template <class R, class D>
    struct CacheDetalhe {
        std::unordered_map<uint32_t, R> registros;
        std::unordered_map<uint32_t, D> detalhes;
        bool preenchido = false;
    };

    template <class R>
    static void Prepara(Cache<R>& cache, std::size_t baldes);
    template <class R, class D>
    static void Prepara(CacheDetalhe<R, D>& cache, std::size_t baldes);
    template <class R, class Ler>
    long LeCache(Cache<R>& cache, void (CQHBufferDados::*prepara)(), uint32_t numero, R* saida,
                 Ler ler);
    template <class R, class D, class Ler>
    long LeCache(CacheDetalhe<R, D>& cache, void (CQHBufferDados::*prepara)(), uint32_t numero,
                 R* saida, D detalhe, Ler ler);

    void InicializaBufferUsuarioPermissao();
    void InicializaBufferCliente();
    void InicializaBufferVendedor();
    void InicializaBufferFilial();
    void InicializaBufferProdutoServico();
    void InicializaBufferUnidadeMedida();
    void InicializaBufferCondicaoPagto();
    void InicializaBufferEmissorECF();
    void InicializaBufferFormaPagto();
    void InicializaBufferTabelaPreco();
    void InicializaBufferUsuario();
    void InicializaBufferMestreFilial();

    Cache<CQHDadosUsuarioPermissao> m_permissoes;
    Cache<CQHDadosCliente> m_clientes;
    Cache<CQHDadosVendedor> m_vendedores;
    Cache<CQHDadosFilial> m_filiais;
    CacheDetalhe<CQHDadosProdutoServico, uint16_t> m_produtos;
    Cache<CQHDadosUnidadeMedida> m_unidades;
    CacheDetalhe<CQHDadosCondicaoPagto, uint8_t> m_condicoes;
    CacheDetalhe<CQHDadosEmissorECF, uint8_t> m_emissores;
    Cache<CQHDadosFormaPagto> m_formas;
    CacheDetalhe<CQHDadosTabelaPreco, uint8_t> m_tabelas;
    Cache<CQHDadosUsuario> m_usuarios;
    CQHDadosMestre m_mestre;
    bool m_mestrePreenchido = false;
    CacheDetalhe<CQHDadosMestreFilial, uint16_t> m_mestresFilial;
};
