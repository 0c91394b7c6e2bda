#pragma once
// CConexaoVelmo: the one way to the ERP integration library. Loads
// "libvbintegra.so" from the ERP's installation folder (the absolute "Path"
// of its product key; nothing else is searched), checks the interface
// version, opens and closes one session and offers one operation per entry
// point. Every block the library hands back is released here once taken over.
// The object owns the loaded library; one thread uses it at a time.

#include <cstdint>
#include <string>

#include "plataforma/BibliotecaDinamica.h"
#include "vbnucleo/integracao/EntradasVelmo.h"
#include "vbnucleo/integracao/QHVQDadosAdicionaDetalheGerador.h"
#include "vbnucleo/integracao/QHVQDadosAtoCotepe.h"
#include "vbnucleo/integracao/QHVQDadosCategoria.h"
#include "vbnucleo/integracao/QHVQDadosCliente.h"
#include "vbnucleo/integracao/QHVQDadosCondicaoPagto.h"
#include "vbnucleo/integracao/QHVQDadosConfiguracaoGerador.h"
#include "vbnucleo/integracao/QHVQDadosConfiguracoes.h"
#include "vbnucleo/integracao/QHVQDadosEmissorECF.h"
#include "vbnucleo/integracao/QHVQDadosEmpresa.h"
#include "vbnucleo/integracao/QHVQDadosEquipamento.h"
#include "vbnucleo/integracao/QHVQDadosFilial.h"
#include "vbnucleo/integracao/QHVQDadosFiltroTabelaPreco.h"
#include "vbnucleo/integracao/QHVQDadosFormaPagto.h"
#include "vbnucleo/integracao/QHVQDadosInicializaGerador.h"
#include "vbnucleo/integracao/QHVQDadosInicializacaoIn.h"
#include "vbnucleo/integracao/QHVQDadosInicializacaoOut.h"
#include "vbnucleo/integracao/QHVQDadosKeyLoteEstoque.h"
#include "vbnucleo/integracao/QHVQDadosLimiteCredito.h"
#include "vbnucleo/integracao/QHVQDadosLoteEstoque.h"
#include "vbnucleo/integracao/QHVQDadosMarcaModelo.h"
#include "vbnucleo/integracao/QHVQDadosMensagem.h"
#include "vbnucleo/integracao/QHVQDadosNaturezaOperacao.h"
#include "vbnucleo/integracao/QHVQDadosNotaFiscal.h"
#include "vbnucleo/integracao/QHVQDadosPosicaoFinanceira.h"
#include "vbnucleo/integracao/QHVQDadosProdutoGrade.h"
#include "vbnucleo/integracao/QHVQDadosProdutoServico.h"
#include "vbnucleo/integracao/QHVQDadosRelatorioInicializao.h"
#include "vbnucleo/integracao/QHVQDadosSaldoEstoque.h"
#include "vbnucleo/integracao/QHVQDadosTabelaPreco.h"
#include "vbnucleo/integracao/QHVQDadosUnidadeMedida.h"
#include "vbnucleo/integracao/QHVQDadosUsuario.h"
#include "vbnucleo/integracao/QHVQDadosVendedor.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosInicializa.h"
#include "vbnucleo/registros/T_Lista.h"

// Result codes of the binding.
inline constexpr int32_t HR_VELMO_BIBLIOTECA_AUSENTE = static_cast<int32_t>(0x800407C1);
inline constexpr int32_t HR_VELMO_ENTRADA_AUSENTE = static_cast<int32_t>(0x800407C2);
inline constexpr int32_t HR_VELMO_INTEGRACAO_RECUSADA = static_cast<int32_t>(0x80040813);
// Result code of a refused query of company data, nature, position or limit.
inline constexpr int32_t HR_VELMO_CONSULTA_RECUSADA = 2067;

class CConexaoVelmo {
public:
    CConexaoVelmo() = default;
    virtual ~CConexaoVelmo();
    CConexaoVelmo(const CConexaoVelmo&) = delete;
    CConexaoVelmo& operator=(const CConexaoVelmo&) = delete;

    // Binds the library: loads it (a bound object is unbound first), checks
    // version 4 and finds the session entry points.
    bool CarregaDll(CQHDadosErro* erro);
    // Binds again and opens the session of the record's company, user and
    // session; a refusal returns false with the error record clear.
    bool Inicializa(CQHDadosErro* erro, const CQHDadosInicializa& inicializa);
    // Ends the session (also with a zero block) and unloads; always true.
    bool Finaliza(CQHDadosErro* erro);
    static void CopiaErroIntegracao(CQHDadosErro* erro, const REG_VQQH_ERRO& erroVelmo);

    bool Carregada() const { return m_carregada; }
    uint32_t GetSessao(int palavra) const { return m_sessao[palavra & 1]; }

    // Operations: each empties its results and clears the error record first;
    // false with the error record filled when anything fails.
    bool GetEmpresas(CQHDadosErro* erro, T_Lista<CQHVQDadosEmpresa>* empresas);
    // The user's login and password in, the ERP's answer back into the object.
    bool FazLogin(CQHDadosErro* erro, CQHVQDadosUsuario* usuario);
    bool GetRazaoSocial(CQHDadosErro* erro, const CQHVQDadosInicializacaoIn& entrada,
                        CQHVQDadosInicializacaoOut* saida);
    bool GetListaUsuarios(CQHDadosErro* erro, T_Lista<CQHVQDadosUsuario>* usuarios);
    bool GetListaFiliais(CQHDadosErro* erro, T_Lista<CQHVQDadosFilial>* filiais);
    bool GetLogoFilial(CQHDadosErro* erro, uint32_t filial, T_Lista<unsigned char>* bytes);
    // dia: an ERP day number; filial 0 and dia 0 ask for every balance.
    bool GetListaSaldoEstoque(CQHDadosErro* erro, uint32_t filial, uint16_t dia,
                              T_Lista<CQHVQDadosSaldoEstoque>* saldos);
    // The balances per lot of one product in one branch.
    bool GetListaSaldoLoteEstoque(CQHDadosErro* erro, const REG_VQQH_FILTRO_SALDO_ESTOQUE_V02& filtro,
                                  T_Lista<CQHVQDadosSaldoEstoque>* saldos);
    bool GetListaLoteEstoque(CQHDadosErro* erro, const T_Lista<CQHVQDadosKeyLoteEstoque>& chaves,
                             T_Lista<CQHVQDadosLoteEstoque>* lotes);
    bool GetListaEmissorECF(CQHDadosErro* erro, T_Lista<CQHVQDadosEmissorECF>* emissores);
    // The print requests are built by their callers; the answer is at most 260 characters.
    bool ImprimeDAV(CQHDadosErro* erro, const void* pedido, std::string* resposta);
    bool ImprimeMapaResumo(CQHDadosErro* erro, const void* pedido, std::string* resposta);
    bool GeraNotaFiscal(CQHDadosErro* erro, uint32_t posicaoVelmo, uint8_t operacaoVelmo,
                        uint16_t mesAnoVelmo, void* cupom);
    // The hand-overs: the ERP's error entries stay in `erros` for the caller to
    // convert and release (VQQH_Libera of each text and of the array).
    bool IntegraPVDAV(CQHDadosErro* erro, void* pvdav, REG_VQQH_PAR_LISTA* erros);
    bool IntegraMapaResumo(CQHDadosErro* erro, void* mapas, REG_VQQH_PAR_LISTA* erros);
    bool IntegraCupomFiscal(CQHDadosErro* erro, void* cupons, REG_VQQH_PAR_LISTA* erros);
    // The ERP-side parameters and lists are built by the callers.
    bool GeraArquivoConvenio5795(CQHDadosErro* erro, const void* parametros, const void* mapas,
                                 const void* cupons, std::string* nomeArquivo);
    bool GeraArquivoCotepe0908(CQHDadosErro* erro, const void* parametros, const void* mapas,
                               std::string* nomeArquivo);
    bool CampoEscolhidoGerador(CQHDadosErro* erro, uint16_t codigoCampo, uint16_t* resposta);
    bool ExecutaComandoGerador(CQHDadosErro* erro, uint32_t comando);
    // tamanho 0 sends the text's length + 1, the whole text and its zero.
    bool AdicionaStringGerador(CQHDadosErro* erro, const std::string& texto, uint32_t tamanho);

    // Master data.
    bool GetListaClientes(CQHDadosErro* erro, T_Lista<CQHVQDadosCliente>* clientes);
    // The client (or supplier) of the ERP key codigo.
    bool GetCliente(CQHDadosErro* erro, uint32_t codigo, CQHVQDadosCliente* cliente);
    bool GetListaVendedores(CQHDadosErro* erro, T_Lista<CQHVQDadosVendedor>* vendedores);
    bool GetListaFormasPagto(CQHDadosErro* erro, T_Lista<CQHVQDadosFormaPagto>* formas);
    bool GetListaCondicaoPagto(CQHDadosErro* erro, T_Lista<CQHVQDadosCondicaoPagto>* condicoes);
    bool GetListaMensagem(CQHDadosErro* erro, T_Lista<CQHVQDadosMensagem>* mensagens);
    bool GetListaTabelaPreco(CQHDadosErro* erro, const CQHVQDadosFiltroTabelaPreco& filtro,
                             T_Lista<CQHVQDadosTabelaPreco>* tabelas);
    bool GetListaUnidadeMedida(CQHDadosErro* erro, T_Lista<CQHVQDadosUnidadeMedida>* unidades);
    bool GetListaProduto(CQHDadosErro* erro, T_Lista<CQHVQDadosProdutoServico>* produtos);
    bool GetListaServico(CQHDadosErro* erro, T_Lista<CQHVQDadosProdutoServico>* servicos);
    bool GetListaGradeProduto(CQHDadosErro* erro, T_Lista<CQHVQDadosProdutoGrade>* grades);
    bool GetConfiguracoes(CQHDadosErro* erro, CQHVQDadosConfiguracoes* configuracoes);
    bool GetListaEquipamentos(CQHDadosErro* erro, T_Lista<CQHVQDadosEquipamento>* equipamentos);
    bool GetListaMarcaModelo(CQHDadosErro* erro, T_Lista<CQHVQDadosMarcaModelo>* marcas);
    bool GetListaCategoria(CQHDadosErro* erro, T_Lista<CQHVQDadosCategoria>* categorias);

    // Live queries: the filters are built by the
    // callers and passed as they lie; a refusal by the ERP gives
    // HR_VELMO_CONSULTA_RECUSADA with the ERP's code and server code 0.
    bool GetListaNotasFiscais(CQHDadosErro* erro, const void* filtro,
                              T_Lista<CQHVQDadosNotaFiscal>* notas);
    bool GetDadosAtoCotepe(CQHDadosErro* erro, uint32_t filial, CQHVQDadosAtoCotepe* dados);
    bool GetNaturezaOperacao(CQHDadosErro* erro, const void* filtro,
                             CQHVQDadosNaturezaOperacao* natureza);
    bool GetPosicaoFinanceira(CQHDadosErro* erro, const void* filtro,
                              CQHVQDadosPosicaoFinanceira* posicao);
    bool GetLimiteCredito(CQHDadosErro* erro, const void* filtro, CQHVQDadosLimiteCredito* limite);

    // Report generator.
    bool InicializaRelatorio(CQHDadosErro* erro, CQHVQDadosRelatorioInicializao* relatorio);
    bool InicializaGerador(CQHDadosErro* erro, const CQHVQDadosInicializaGerador& gerador);
    bool ConfigGerador(CQHDadosErro* erro, CQHVQDadosConfiguracaoGerador* configuracao);
    bool AdicionaDetalheGerador(CQHDadosErro* erro,
                                const CQHVQDadosAdicionaDetalheGerador& detalhe);

private:
    void Desvincula();
    // Steps 2 to 4 of every operation: binds when needed, checks the library's
    // version when asked, then finds the entry point; null with the error set.
    void* Entrada(CQHDadosErro* erro, const char* nome, uint32_t codigoAusente, bool versao);
    template <class F>
    F Busca(CQHDadosErro* erro, const char* nome, uint32_t codigoAusente, bool versao) {
        return reinterpret_cast<F>(Entrada(erro, nome, codigoAusente, versao));
    }
    // After the call: the error copied on failure, the error text released.
    static bool Conclui(int32_t resultado, REG_VQQH_ERRO& erroVelmo, CQHDadosErro* erro);
    // A list operation: the entry point of type F is called with the session
    // word, the arguments, the list pair and the error record; each element is
    // taken over by C's CopiarDe and every returned block released.
    template <class C, class F = VQQH_FnLista, class... A>
    bool Lista(CQHDadosErro* erro, const char* nome, uint32_t codigoAusente, bool versao,
               T_Lista<C>* lista, A... argumentos);
    // A record answered into a zeroed ERP record, taken over by C's CopiarDe,
    // its blocks released; a refusal becomes HR_VELMO_CONSULTA_RECUSADA.
    template <class C, class... A>
    bool Consulta(CQHDadosErro* erro, const char* nome, uint32_t codigoAusente, bool versao,
                  C* resultado, A... argumentos);
    bool Imprime(CQHDadosErro* erro, const char* nome, uint32_t codigoAusente, const void* pedido,
                 std::string* resposta);
    bool Integra(CQHDadosErro* erro, const char* nome, uint32_t codigoAusente,
                 uint32_t codigoServidor, void* registro, REG_VQQH_PAR_LISTA* erros);
    bool TextoDevolvido(int32_t resultado, REG_VQQH_ERRO& erroVelmo, REG_VQQH_PAR_LISTA& par,
                        CQHDadosErro* erro, std::string* nomeArquivo);

    BibliotecaDinamica m_biblioteca;
    uint32_t m_sessao[2] = {0, 0};
    VQQH_FnInicializa m_inicializa = nullptr;
    VQQH_FnFinaliza m_finaliza = nullptr;
    void* m_generico = nullptr;  // required to bind, never called
    bool m_carregada = false;
};
