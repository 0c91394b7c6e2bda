#pragma once
// CServidorConexaoVelmo: server object of the ERP master data (server code
// 1152). Reads the companies, branches, users, sellers, clients, price tables,
// products, payment forms and conditions, fiscal printers, stock, messages,
// equipment, brands and models and categories that the ERP update run wrote
// into the local files, and forwards the live questions to the ERP through a
// CQHAtualizaDadosVelmo. Sources are split by area (ServidorConexaoVelmo*.cpp).
//
// Every operation returns 0 (or a positive status) on success and a negative
// status on failure: engine code | 0x80040000 for a record file, 0x800407C6
// when not initialised, 0x800407D4 when not offered on the local base,
// 0x8007000E when memory fails. Result lists are arrays of array new that the
// receiver frees with the release routines of LiberaListas.h (and
// LiberaListasVelmo below); nested arrays and texts of an element too.
// Codes arrive as Windows-1252 text; the UTF-16 overloads convert first.
// No record that leaves this object carries a password.

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "plataforma/IdentidadeArquivo.h"
#include "plataforma/VigiaArquivos.h"
#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/acesso/ListasServidor.h"
#include "vbnucleo/acesso/TiposAcesso.h"
#include "vbnucleo/arquivos/RegCadastrosClientes.h"
#include "vbnucleo/arquivos/RegCadastrosEmpresa.h"
#include "vbnucleo/arquivos/RegCadastrosEquipamentos.h"
#include "vbnucleo/arquivos/RegCadastrosProdutos.h"
#include "vbnucleo/arquivos/RegCadastrosProdutosChave.h"
#include "vbnucleo/integracao/QHAtualizaDadosVelmo.h"
#include "vbnucleo/integracao/QHIndiceProdutoVelmo.h"
#include "vbnucleo/registros/QHDadosAtualizacaoInicialEstoque.h"
#include "vbnucleo/registros/QHDadosBaseDados.h"
#include "vbnucleo/registros/QHDadosCategoria.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosCondicaoPagto.h"
#include "vbnucleo/registros/QHDadosConfiguracoes.h"
#include "vbnucleo/registros/QHDadosCtrlEstoque.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosEmpresa.h"
#include "vbnucleo/registros/QHDadosEquipamento.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosInventario.h"
#include "vbnucleo/registros/QHDadosKeyLoteEstoque.h"
#include "vbnucleo/registros/QHDadosLoteEstoque.h"
#include "vbnucleo/registros/QHDadosMarcaModelo.h"
#include "vbnucleo/registros/QHDadosMensagem.h"
#include "vbnucleo/registros/QHDadosMovimentacaoEstoque.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosSaldoEstoque.h"
#include "vbnucleo/registros/QHDadosSaldoLoteEstoque.h"
#include "vbnucleo/registros/QHDadosTabelaPreco.h"
#include "vbnucleo/registros/QHDadosTabelaPrecoValor.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"
#include "vbnucleo/registros/QHDadosUsuario.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbnucleo/registros/QHDadosVendedor.h"
#include "vbnucleo/registros/QHFiltrosCadastros.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "vbnucleo/registros/QHFiltrosVelmo.h"
#include "vbnucleo/registros/QHFuncaoGenerica.h"
#include "vbnucleo/registros/QHInfoEmissorECF.h"
#include "vbnucleo/servidor/Servidor.h"

class CQHArqBuffer;
class CQHArqBufferProdutoServico;
class CQHArqBufferTabPreco;
class CQHArqBufferCondicaoPagto;
class CQHArqBufferECF;
class CQHArqBufferCtrlEstoque;
class CQHArqBufferSaldoEstoque;
class CQHArqBufferUsuario;
class CQHArqBufferCtrlEstoque;
class CQHGeradorMD5;

using _REG_QH_LISTA_FILIALPS = REG_QH_LISTA<_REG_QH_FILIALPS>;
using _REG_QH_LISTA_VENDEDORPS = REG_QH_LISTA<_REG_QH_VENDEDORPS>;
using _REG_QH_LISTA_CLIENTEPS = REG_QH_LISTA<_REG_QH_CLIENTEPS>;
using _REG_QH_LISTA_FORMA_PAGAMENTOPS = REG_QH_LISTA<_REG_QH_FORMA_PAGAMENTOPS>;
using _REG_QH_LISTA_MENSAGEMPS = REG_QH_LISTA<_REG_QH_MENSAGEMPS>;
using _REG_QH_LISTA_CATEGORIAPS = REG_QH_LISTA<_REG_QH_CATEGORIAPS>;
using _REG_QH_LISTA_SALDO_ESTOQUEPS = REG_QH_LISTA<_REG_QH_SALDO_ESTOQUEPS>;
using _REG_QH_LISTA_SALDO_LOTE_ESTOQUEPS = REG_QH_LISTA<_REG_QH_SALDO_LOTE_ESTOQUEPS>;
using _REG_QH_LISTA_INVENTARIOPS = REG_QH_LISTA<_REG_QH_INVENTARIOPS>;

// The ERP master-data operations' own statuses.
inline constexpr long QH_E_SOMENTE_SERVIDOR = static_cast<int32_t>(0x800407D4u);
inline constexpr long QH_E_NAO_IMPLEMENTADO = static_cast<int32_t>(0x80004001u);
inline constexpr long QH_E_ACESSO_NEGADO = static_cast<int32_t>(0x80070005u);
// A kit that holds itself, directly or through other kits (message 091018).
inline constexpr long QH_E_COMPOSICAO_CIRCULAR = static_cast<int32_t>(0x80040000u + 91018u);

class CServidorConexaoVelmo : public CServidor {
public:
    static constexpr uint32_t kCodigoServidor = 1152;

    // Message of a kit that holds itself; its text names the product.
    static constexpr int32_t kMensagemComposicaoCircular = 91018;
    // Message of a write or import refused for want of the right.
    static constexpr int32_t kMensagemSemPermissao = 91019;

    // Checks a user's password against its stored salted hash. The default
    // reads the user's record of the hash store ("QHUSUHSH.DAT") that the
    // update run writes; tests may set their own (null restores the default).
    using VerificadorSenha = bool (*)(const CServidorConexaoVelmo& servidor, uint32_t usuario,
                                      const std::string& apelido, const std::string& senha);
    static void DefineVerificadorSenha(VerificadorSenha verificador);
    // The ERP update run for the table flags; null (the default) runs
    // CQHAtualizaDadosVelmo::AtualizaDados. Tests may set their own.
    using ImportadorDados = long (*)(CQHAtualizaDadosVelmo& importacao, uint32_t tabelas);
    static void DefineImportadorDados(ImportadorDados importador);

    // Read flags of the product reads: the sub-lists they fill.
    static constexpr uint16_t kLeICMS = 0x0002;
    static constexpr uint16_t kLeIPI = 0x0004;
    static constexpr uint16_t kLeISS = 0x0008;
    static constexpr uint16_t kLePIS = 0x0010;
    static constexpr uint16_t kLeCOFINS = 0x0020;
    static constexpr uint16_t kLeComposicao = 0x0040;
    static constexpr uint16_t kLeInfoFiscal = 0x0080;
    static constexpr uint16_t kLeInfoExtra = 0x0100;
    static constexpr uint16_t kLeCodigos = 0x0200;
    // Price tables, conditions, printers: flag value 2 asks for the items.
    static constexpr uint8_t kLeItens = 2;

    CServidorConexaoVelmo();
    ~CServidorConexaoVelmo() override;

    using CZVInicializador::Inicializa;

    // Life cycle and the generic entry.
    long Inicializa(const _REG_QH_INICIALIZAPS& inicializa);
    long FuncaoGenerica(uint32_t funcao, const _REG_QH_FUNCAO_GENERICAPS& entrada,
                        _REG_QH_FUNCAO_GENERICAPS** saida);
    // The ERP update run for the table flag bits (0x0001 branches ... 0x4000
    // configurations). Not on the local base. The object's user must be a
    // supervisor or hold the import right. On failure erro gets the run's
    // last error (its text an array the caller frees).
    long AtualizaDados(_REG_QH_RETORNO_ERROPS* erro, uint32_t tabelas);
    // The error record as the interface struct; false when the text's copy
    // cannot be had.
    static bool DadosToPs(const CQHDadosErro& dados, _REG_QH_RETORNO_ERROPS* ps);
    CQHGeradorMD5* GetGeradorMD5() const { return m_md5.get(); }

    // Companies, login, branches.
    long BuscaListaBaseDados(_REG_QH_LISTA_BASE_DADOSPS* lista);
    long FazLogin(const _REG_QH_INICIALIZAPS& inicializa, const _REG_QH_USUARIOPS& entrada,
                  _REG_QH_USUARIOPS* saida);
    long RazaoSocial(const _REG_QH_INICIALIZACAO_INPS& entrada, _REG_QH_INICIALIZACAO_OUTPS* saida);
    long LeEmpresa(_REG_QH_EMPRESAPS* empresa);
    long LeFilial(uint32_t posicao, _REG_QH_FILIALPS* filial);
    long ExisteFilial(const std::string& codigo, _REG_QH_FILIALPS* filial);
    long ExisteFilial(const std::u16string& codigo, _REG_QH_FILIALPS* filial);
    long BuscaFiliais(const _REG_QH_FILTRO_FILIALPS& filtro, _REG_QH_LISTA_FILIALPS* lista);
    long GetLogoFilial(uint32_t posicao, _REG_QH_LISTA_BYTESPS* bytes);

    // Users and permissions.
    long LeUsuario(uint32_t posicao, _REG_QH_USUARIOPS* usuario,
                   CQHArqBufferUsuario* buffer = nullptr);
    long BuscaUsuario(const _REG_QH_FILTRO_USUARIOPS& filtro, _REG_QH_LISTA_USUARIOPS* lista);
    long LePermissaoUsuario(uint32_t usuario, _REG_QH_USUARIO_PERMISSAOPS* permissao);
    long GravaPermissaoUsuario(uint32_t usuario, _REG_QH_USUARIO_PERMISSAOPS* permissao);
    // The error of the last refused write or import (message 091019).
    const CQHDadosErro& GetErroAcesso() const { return m_erroAcesso; }

    // Sellers, clients, suppliers.
    long ExisteVendedor(const std::string& codigo, _REG_QH_VENDEDORPS* vendedor);
    long ExisteVendedor(const std::u16string& codigo, _REG_QH_VENDEDORPS* vendedor);
    long LeVendedor(uint32_t posicao, _REG_QH_VENDEDORPS* vendedor);
    long BuscaVendedores(const _REG_QH_FILTRO_VENDEDORPS& filtro, _REG_QH_LISTA_VENDEDORPS* lista);
    long ExisteCliente(const std::string& codigo, _REG_QH_CLIENTEPS* cliente);
    long ExisteCliente(const std::u16string& codigo, _REG_QH_CLIENTEPS* cliente);
    long LeCliente(uint32_t posicao, _REG_QH_CLIENTEPS* cliente);
    long BuscaClientes(const _REG_QH_FILTRO_CLIENTEPS& filtro, _REG_QH_LISTA_CLIENTEPS* lista);
    long GetFornecedor(uint32_t ponteiroVelmo, _REG_QH_CLIENTEPS* fornecedor);

    // Price tables and the unit sale price.
    long ExisteTabelaPreco(uint8_t tipo, const std::string& codigo, _REG_QH_TABELA_PRECOPS* tabela,
                           uint8_t flags);
    long ExisteTabelaPreco(uint8_t tipo, const std::u16string& codigo,
                           _REG_QH_TABELA_PRECOPS* tabela, uint8_t flags);
    long LeTabelaPreco(uint32_t posicao, _REG_QH_TABELA_PRECOPS* tabela, uint8_t flags);
    long BuscaTabelasPreco(const _REG_QH_FILTRO_TABELA_PRECOPS& filtro,
                           _REG_QH_LISTA_TABELA_PRECOPS* lista, uint8_t flags);
    long GetPrecoUnitarioVenda(uint32_t filial, uint32_t chave, uint32_t tabela,
                               _REG_QH_TABELA_PRECO_VALORPS* valor,
                               CQHArqBufferProdutoServico* buffer = nullptr);
    // The error of the last GetPrecoUnitarioVenda (message and its text).
    const CQHDadosErro& GetErroPreco() const { return m_erroPreco; }

    // Products and services. chave: the key position in "QHPSCHAV.DAT".
    long LeProdutoServico(uint32_t chave, _REG_QH_PRODUTO_SERVICOPS* produto, uint16_t flags,
                          CQHArqBufferProdutoServico* buffer = nullptr);
    long ExisteProdutoServico(uint8_t tipo, const std::string& codigo,
                              _REG_QH_PRODUTO_SERVICOPS* produto, uint16_t flags,
                              CQHArqBufferProdutoServico* buffer = nullptr);
    long ExisteProdutoServico(uint8_t tipo, const std::u16string& codigo,
                              _REG_QH_PRODUTO_SERVICOPS* produto, uint16_t flags,
                              CQHArqBufferProdutoServico* buffer = nullptr);
    long LeChaveProdutoServico(uint32_t chave, REG_QH_PRODUTO_SERVICO_CHAVE* registro,
                               CQHArqBufferProdutoServico* buffer = nullptr);
    long BuscaProdutoServico(const _REG_QH_FILTRO_PRODUTO_SERVICOPS& filtro,
                             _REG_QH_LISTA_PRODUTO_SERVICOPS* lista, uint16_t flags);
    long BuscaPonteirosProdutoServico(const _REG_QH_FILTRO_PRODUTO_SERVICOPS& filtro,
                                      _REG_QH_PONTEIROSPS* ponteiros);
    // categorias is sorted in place.
    long BuscaProdutoServicoPorCategoria(uint32_t filial, _REG_QH_PONTEIROSPS* categorias,
                                         _REG_QH_LISTA_PRODUTO_SERVICOPS* lista, uint16_t flags);

    // The grade routines (grade 1, 2 or 3; any other gives null or 0).
    static uint32_t* GetPonteiroVelmoGrade(REG_QH_PRODUTO_SERVICO* cabecalho, int grade);
    static uint16_t* GetPonteiroVelmoItemGrade(REG_QH_PRODUTO_SERVICO_CHAVE* chave, int grade);
    static uint32_t GetChaveItemGrade(const REG_QH_PRODUTO_SERVICO& cabecalho,
                                      const REG_QH_PRODUTO_SERVICO_CHAVE& chave, int grade);
    static char* GetCodigoItemGrade(_REG_QH_PRODUTO_SERVICOPS* produto, int grade);

    // Payment forms and conditions.
    long LeFormaPagto(uint32_t posicao, _REG_QH_FORMA_PAGAMENTOPS* forma);
    long ExisteFormaPagto(const std::string& codigo, _REG_QH_FORMA_PAGAMENTOPS* forma);
    long ExisteFormaPagto(const std::u16string& codigo, _REG_QH_FORMA_PAGAMENTOPS* forma);
    long BuscaFormasPagto(const _REG_QH_FILTRO_FORMA_PAGAMENTOPS& filtro,
                          _REG_QH_LISTA_FORMA_PAGAMENTOPS* lista);
    long LeCondicaoPagto(uint32_t posicao, _REG_QH_CONDICAO_PAGAMENTOPS* condicao, uint16_t flags);
    long ExisteCondicaoPagto(const std::string& codigo, _REG_QH_CONDICAO_PAGAMENTOPS* condicao,
                             uint16_t flags);
    long ExisteCondicaoPagto(const std::u16string& codigo, _REG_QH_CONDICAO_PAGAMENTOPS* condicao,
                             uint16_t flags);
    long BuscaCondicaoPagto(const _REG_QH_FILTRO_CONDICAO_PAGAMENTOPS& filtro,
                            _REG_QH_LISTA_CONDICAO_PAGAMENTOPS* lista, uint16_t flags);

    // Fiscal printers.
    long LeEmissorECF(uint32_t posicao, _REG_QH_EMISSOR_ECFPS* emissor, uint16_t flags);
    long LeEmissorECFFromSerial(const std::string& serie, _REG_QH_EMISSOR_ECFPS* emissor,
                                uint16_t flags);
    long LeEmissorECFFromSerial(const std::u16string& serie, _REG_QH_EMISSOR_ECFPS* emissor,
                                uint16_t flags);
    long BuscaPonteirosEmissorECF(const _REG_QH_FILTRO_EMISSOR_ECFPS& filtro,
                                  _REG_QH_PONTEIROSPS* ponteiros);
    long LePonteirosEmissorECF(uint32_t quantidade, const uint32_t* posicoes,
                               _REG_QH_EMISSOR_ECFPS* emissores, uint16_t flags);
    long BuscaEmissorECF(const _REG_QH_FILTRO_EMISSOR_ECFPS& filtro,
                         _REG_QH_LISTA_EMISSOR_ECFPS* lista, uint16_t flags);
    long AtualizaEmissorECF(const _REG_QH_INFO_EMISSOR_ECFPS* informacao,
                            _REG_QH_EMISSOR_ECFPS* emissor);

    // Units, messages, equipment, brands and models, categories, settings.
    long LeUnidadeMedida(uint32_t posicao, _REG_QH_UNIDADE_MEDIDAPS* unidade);
    long LeMensagem(uint32_t posicao, _REG_QH_MENSAGEMPS* mensagem);
    long ExisteMensagem(const std::string& codigo, _REG_QH_MENSAGEMPS* mensagem);
    long ExisteMensagem(const std::u16string& codigo, _REG_QH_MENSAGEMPS* mensagem);
    long BuscaMensagem(_REG_QH_LISTA_MENSAGEMPS* lista);
    long LeEquipamento(uint32_t posicao, _REG_QH_EQUIPAMENTOPS* equipamento);
    long ExisteEquipamento(const std::string& codigo, _REG_QH_EQUIPAMENTOPS* equipamento);
    long ExisteEquipamento(const std::u16string& codigo, _REG_QH_EQUIPAMENTOPS* equipamento);
    long BuscaEquipamentos(const _REG_QH_FILTRO_EQUIPAMENTOPS& filtro,
                           _REG_QH_LISTA_EQUIPAMENTOPS* lista);
    long LeMarcaModelo(uint32_t posicao, _REG_QH_MARCA_MODELOPS* marcaModelo);
    long ExisteMarcaModelo(uint8_t tipos, const std::string& codigo,
                           _REG_QH_MARCA_MODELOPS* marcaModelo);
    long ExisteMarcaModelo(uint8_t tipos, const std::u16string& codigo,
                           _REG_QH_MARCA_MODELOPS* marcaModelo);
    long BuscaMarcaModelo(const _REG_QH_FILTRO_MARCA_MODELOPS& filtro,
                          _REG_QH_LISTA_MARCA_MODELOPS* lista);
    long LeCategoriaProduto(uint32_t posicao, _REG_QH_CATEGORIAPS* categoria);
    long ExisteCategoriaProduto(const std::string& codigo, _REG_QH_CATEGORIAPS* categoria);
    long ExisteCategoriaProduto(const std::u16string& codigo, _REG_QH_CATEGORIAPS* categoria);
    long BuscaCategoriaProduto(const _REG_QH_FILTRO_CATEGORIAPS& filtro,
                               _REG_QH_LISTA_CATEGORIAPS* lista);
    long LeConfiguracoes(_REG_QH_CONFIGURACOESPS* configuracoes);

    // Live ERP queries and the pointer translations (true: found).
    long LeNaturezaOperacao(const _REG_QH_FILTRO_NATUREZA_OPERACAOPS& filtro,
                            _REG_QH_NATUREZA_OPERACAOPS* natureza);
    long BuscaListaNotaFiscal(const _REG_QH_FILTRO_NOTA_FISCALPS& filtro,
                              _REG_QH_LISTA_NOTA_FISCALPS* lista);
    long GetDadosAtoCotepe(uint32_t filial, _REG_QH_DADOS_ATO_COTEPEPS* dados);
    long GetPosicaoFinanceira(const _REG_QH_FILTRO_POSICAO_FINANCEIRAPS& filtro,
                              _REG_QH_POSICAO_FINANCEIRAPS* posicao);
    long GetLimiteCredito(const _REG_QH_FILTRO_LIMITE_CREDITOPS& filtro,
                          _REG_QH_LIMITE_CREDITOPS* limite);
    bool GetPonteiroClienteFromPonteiroVelmo(uint32_t ponteiroVelmo, uint32_t* posicao);
    bool GetPonteiroProdServFromChave(const _REG_QH_KEY_PRODUTO_SERVICOSPS& chave,
                                      uint32_t* posicao);
    bool GetPonteiroFormaPagamentoFromPonteiroVelmo(uint32_t ponteiroVelmo, uint32_t* posicao);

    // Stock balances and lots.
    long BuscaSaldoEstoque(const _REG_QH_FILTRO_SALDO_ESTOQUEPS& filtro,
                           _REG_QH_LISTA_SALDO_ESTOQUEPS* lista);
    long BuscaSaldoLoteEstoque(const _REG_QH_FILTRO_SALDO_LOTE_ESTOQUEPS& filtro,
                               _REG_QH_LISTA_SALDO_LOTE_ESTOQUEPS* lista);
    // Both arrays hold quantidade elements and belong to the caller.
    long BuscaLoteEstoque(uint32_t quantidade, _REG_QH_KEY_LOTE_ESTOQUEPS* chaves,
                          _REG_QH_LOTE_ESTOQUEPS* lotes);
    long MovimentaSaldoEstoque(uint32_t quantidade, _REG_QH_MOVIMENTACAO_ESTOQUEPS* movimentos,
                               uint32_t filial);
    long AtualizaSaldoEstoque(const _REG_QH_ATUALIZACAO_INICIAL_ESTOQUEPS& atualizacao);
    long LeCtrlEstoque(uint32_t filial, _REG_QH_CTRL_ESTOQUEPS* controle);
    long BuscaSaldoEstoquePeriodo(uint32_t filial, uint32_t data, _REG_QH_LISTA_INVENTARIOPS* lista);

protected:
    long OnInicializa() override;
    long OnFinaliza() override;

private:
    friend struct AcessoServidorConexaoVelmo;  // the tests reach the internals

    // Search priority of each code type (1, 2, 4, 8); 255 is never chosen.
    using PrioridadesCodigo = CQHIndiceProdutoVelmo::Prioridades;
    using CacheCabecalhos = std::unordered_map<uint32_t, REG_QH_PRODUTO_SERVICO>;
    struct GradeItem {
        uint8_t bytes[64];
    };
    struct HasherParkMiller {
        size_t operator()(uint32_t chave) const { return HashParkMiller(chave); }
    };
    using CacheGradeItens = std::unordered_map<uint32_t, GradeItem, HasherParkMiller>;
    using CacheCodigos = std::unordered_map<uint32_t, _REG_QH_PRODUTO_SERVICO_CODIGOPS>;

    // Readies and opens a buffer for reading ('L').
    long AbreBuffer(CQHArqBuffer* buffer);
    // The product files for one call: the object's own buffer, kept open
    // between calls and opened anew when a file was replaced or changed, or
    // a fresh one while another thread holds it (closed at the end of the call).
    struct ProdutosAbertos {
        CQHArqBufferProdutoServico* buffer = nullptr;
        std::unique_ptr<CQHArqBufferProdutoServico> proprio;
        std::unique_lock<std::mutex> trava;
    };
    long AbreProdutos(ProdutosAbertos* abertos);
    // True while every kept product file's name still shows the file noted.
    // Places of the code and grade files in Caminhos' order.
    static constexpr size_t kArquivoCodigos = 2;
    static constexpr size_t kArquivoGrades = 9;
    // Longest a change in place by another process goes unconferred.
    static constexpr uint32_t kConferenciaProdutosMs = 1000;
    long InicializaConsulta(CQHAtualizaDadosVelmo* consulta) const;
    static uint32_t Hoje();

    // Products.
    long LePrioridades(PrioridadesCodigo* prioridades);
    static bool TipoCodigoValido(uint8_t tipo);
    static void RegToPs(uint32_t chave, const REG_QH_PRODUTO_SERVICO& cabecalho,
                        const REG_QH_PRODUTO_SERVICO_CHAVE& registroChave,
                        _REG_QH_PRODUTO_SERVICOPS* ps, char* nome);
    static long AcrescentaDescricaoGrade(_REG_QH_PRODUTO_SERVICOPS* ps, const char* descricao);
    long LeProdutoDescricaoGradeItem(int grade, const REG_QH_PRODUTO_SERVICO& cabecalho,
                                     _REG_QH_PRODUTO_SERVICOPS* ps,
                                     const REG_QH_PRODUTO_SERVICO_CHAVE& chave,
                                     CQHArqBufferProdutoServico* buffer);
    static long LeProdutoServicoListas(const REG_QH_PRODUTO_SERVICO& cabecalho,
                                       _REG_QH_PRODUTO_SERVICOPS* ps,
                                       CQHArqBufferProdutoServico* buffer, uint16_t flags);
    static void GuardaCodigo(const uint8_t* registroCodigo,
                             _REG_QH_PRODUTO_SERVICO_CODIGOPS* codigos);
    long LeProdutoServicoCodigos(uint32_t chave, _REG_QH_PRODUTO_SERVICOPS* ps,
                                 CQHArqBufferProdutoServico* buffer, uint16_t flags,
                                 const PrioridadesCodigo& prioridades);
    long LeProdutoServicoCom(uint32_t chave, _REG_QH_PRODUTO_SERVICOPS* produto, uint16_t flags,
                             CQHArqBufferProdutoServico* buffer,
                             const PrioridadesCodigo& prioridades);
    // The in-memory index of the code and grade files, (re)loaded when they
    // were replaced; none when m_usaIndice is false (the files are scanned).
    // A call on a fresh buffer (the products lock was taken by another
    // thread) shares it too, so the index is handed out as a snapshot under
    // a lock of its own: a reload never frees one that a call still reads.
    long PreparaIndice(CQHArqBufferProdutoServico* buffer,
                       std::shared_ptr<const CQHIndiceProdutoVelmo>* indice);
    // Under the products lock: the kept buffer whose files the index may
    // take as noted (null: none).
    void NotaBufferIndice(const CQHArqBufferProdutoServico* buffer);

    // Product searches.
    static uint32_t HashParkMiller(uint32_t chave);
    static int OrdenaNomeProdutoServico(const _REG_QH_PRODUTO_SERVICOPS& a,
                                        const _REG_QH_PRODUTO_SERVICOPS& b);
    static long LeProdutoServicoCabecalho(CacheCabecalhos* cache,
                                          CQHArqBufferProdutoServico* buffer);
    static long LeGradesProduto(CacheGradeItens* cache, CQHArqBufferProdutoServico* buffer);
    static long LeCodigos(CacheCodigos* cache, CQHArqBufferProdutoServico* buffer, uint16_t flags);
    static long LeProdutoServicoFromChave(uint32_t chave,
                                          const REG_QH_PRODUTO_SERVICO_CHAVE& registroChave,
                                          const REG_QH_PRODUTO_SERVICO& cabecalho,
                                          _REG_QH_PRODUTO_SERVICOPS* ps,
                                          const CacheGradeItens& grades);
    static bool VerificaFiltroProdutoServicoChave(uint32_t chave,
                                                  const REG_QH_PRODUTO_SERVICO_CHAVE& registro,
                                                  const _REG_QH_FILTRO_PRODUTO_SERVICOPS& filtro);
    static bool VerificaFiltroProdutoServico(const _REG_QH_PRODUTO_SERVICOPS& ps,
                                             const _REG_QH_FILTRO_PRODUTO_SERVICOPS& filtro);
    long SelecionaProdutos(const _REG_QH_FILTRO_PRODUTO_SERVICOPS& filtro,
                           CQHArqBufferProdutoServico* buffer, CacheCabecalhos* cabecalhos,
                           std::vector<_REG_QH_PRODUTO_SERVICOPS>* mantidos);

    // Sellers, clients, price tables (disk records as bytes).
    static void RegToPsVendedor(uint32_t posicao, const uint8_t* r, _REG_QH_VENDEDORPS* ps);
    static bool VerificaFiltroVendedor(uint32_t posicao, const uint8_t* r,
                                       const _REG_QH_FILTRO_VENDEDORPS& filtro);
    static int OrdenaNomeVendedor(const _REG_QH_VENDEDORPS& a, const _REG_QH_VENDEDORPS& b);
    static void RegToPsCliente(uint32_t posicao, const uint8_t* r, _REG_QH_CLIENTEPS* ps);
    static bool VerificaFiltroCliente(uint32_t posicao, const uint8_t* r,
                                      const _REG_QH_FILTRO_CLIENTEPS& filtro);
    static int OrdenaNomeCliente(const _REG_QH_CLIENTEPS& a, const _REG_QH_CLIENTEPS& b);
    static void RegToPsTabelaPreco(uint32_t posicao, const uint8_t* r, _REG_QH_TABELA_PRECOPS* ps);
    static bool VerificaFiltroTabelaPreco(uint32_t posicao, const uint8_t* r,
                                          const _REG_QH_FILTRO_TABELA_PRECOPS& filtro);
    static long LeTabelaPrecoItem(const uint8_t* tabela, _REG_QH_TABELA_PRECOPS* ps,
                                  CQHArqBufferTabPreco* buffer, uint8_t flags);

    // Company, branches, users.
    static void RegToPsFilial(uint32_t posicao, const uint8_t* r, _REG_QH_FILIALPS* ps);
    static bool VerificaFiltroFilial(uint32_t posicao, const uint8_t* r,
                                     const _REG_QH_FILTRO_FILIALPS& filtro);
    long LeRegFilial(uint32_t posicao, std::vector<uint8_t>* registro);
    void AtualizaListaFiliais();
    static void RegToPsUsuario(uint32_t posicao, const uint8_t* r, _REG_QH_USUARIOPS* ps);
    static long LeUsuarioFilial(const uint8_t* usuario, _REG_QH_USUARIOPS* ps,
                                CQHArqBufferUsuario* buffer);
    bool VerificaFiltroUsuario(uint32_t posicao, const uint8_t* r,
                               const _REG_QH_FILTRO_USUARIOPS& filtro) const;
    static void RegToPsPermissao(uint32_t usuario, const uint8_t* disco,
                                 _REG_QH_USUARIO_PERMISSAOPS* ps, bool todas);
    static void PsToRegPermissao(uint32_t usuario, const _REG_QH_USUARIO_PERMISSAOPS& ps,
                                 uint8_t* disco);
    // The default password check: the user's hash record, compared in
    // constant time; a user without a hash never passes.
    static bool ConfereSenhaArmazenada(const CServidorConexaoVelmo& servidor, uint32_t usuario,
                                       const std::string& apelido, const std::string& senha);
    static long ProcuraPermissao(CQHArqBufferUsuario* buffer, uint32_t usuario, int64_t* posicao,
                                 std::vector<uint8_t>* registro);
    // 0 when this object's user is a supervisor or holds the permission at
    // that offset of the interface record; else E_ACCESSDENIED (message 091019).
    long VerificaDireito(size_t offsetPermissao);

    // Payment forms and conditions.
    static int OrdenaNomeFormaPagamento(const _REG_QH_FORMA_PAGAMENTOPS& a,
                                        const _REG_QH_FORMA_PAGAMENTOPS& b);
    static long LeCondicaoPagamentoParcela(const uint8_t* registro, _REG_QH_CONDICAO_PAGAMENTOPS* ps,
                                           CQHArqBufferCondicaoPagto* buffer, uint16_t flags);
    static bool VerificaFiltroCondicaoPagto(uint32_t posicao, const uint8_t* r,
                                            const _REG_QH_FILTRO_CONDICAO_PAGAMENTOPS& filtro);

    // Fiscal printers (the filter's code at 12, serial at 22, all-branches
    // flag at 53).
    bool VerificaFiltroEmissorECF(uint32_t posicao, const uint8_t* r,
                                  const _REG_QH_FILTRO_EMISSOR_ECFPS& filtro) const;
    long BuscaPonteirosEmissorECFGeral(const _REG_QH_FILTRO_EMISSOR_ECFPS& filtro,
                                       CQHArqBufferECF* buffer, std::vector<uint32_t>* posicoes);
    static long LePonteirosEmissorECFGeral(uint32_t quantidade, const uint32_t* posicoes,
                                           _REG_QH_EMISSOR_ECFPS* emissores, CQHArqBufferECF* buffer,
                                           uint16_t flags);

    // Categories: the filter test with the group position to compare.
    static bool VerificaFiltroCategoriaProduto(const _REG_QH_CATEGORIAPS& ps,
                                               const _REG_QH_FILTRO_CATEGORIAPS& filtro,
                                               uint32_t grupo);

    // Stock (control and balance records as bytes).
    long LeRegCtrlEstoque(uint32_t filial, std::vector<uint8_t>* registro, int64_t* posicao,
                          CQHArqBufferCtrlEstoque* buffer);
    static void AgrupaSaldoEstoqueProdutoVelmo(std::vector<_REG_QH_SALDO_ESTOQUEPS>* lista);
    long MovimentaSaldos(uint32_t quantidade, const _REG_QH_MOVIMENTACAO_ESTOQUEPS* movimentos,
                         uint32_t filial, uint32_t controle, CQHArqBufferSaldoEstoque* saldos);
    long AtualizaSaldoInicial(uint32_t posicaoCtrl, const std::vector<uint8_t>& controle);
    // The key position of the ERP product with those grade items (kind 'P'), 0 when none.
    uint32_t ChaveProdutoVelmo(uint32_t produto, const uint16_t (&grades)[3]);
    // Lots: an ERP lot balance with its local product key; the lots answered
    // into the caller's quantidade elements (those not answered stay zero).
    static void RegToPsSaldoLote(const CQHVQDadosSaldoEstoque& saldo, uint32_t chave,
                                 _REG_QH_SALDO_LOTE_ESTOQUEPS* ps);
    static long DadosToPsLotes(const T_Lista<CQHVQDadosLoteEstoque>& respostas,
                               uint32_t quantidade, _REG_QH_LOTE_ESTOQUEPS* lotes);

    // Unit price; caminho holds the kits on the current pricing path.
    long PrecoUnitario(uint32_t filial, uint32_t chave, uint32_t tabela,
                       _REG_QH_TABELA_PRECO_VALORPS* valor, CQHArqBufferProdutoServico* buffer,
                       std::set<uint32_t>* caminho);
    long PrecoDoProduto(uint32_t filial, uint32_t chave, uint32_t tabela, uint8_t considerarIPI,
                        const _REG_QH_PRODUTO_SERVICOPS& produto,
                        _REG_QH_TABELA_PRECO_VALORPS* valor, CQHArqBufferProdutoServico* buffer,
                        std::set<uint32_t>* caminho);
    long ComposicaoCircular(const _REG_QH_PRODUTO_SERVICOPS& produto);
    // The table's header and those of its items that can price the key of
    // that ERP product (its key's or its product's), in the table's order:
    // read by position through an index of the table's items, kept while
    // the items file and the table's run of items stay the same.
    long ItensDoPreco(uint32_t tabela, uint32_t chave, uint32_t produto,
                      _REG_QH_TABELA_PRECOPS* tabelaPreco,
                      std::vector<_REG_QH_TABELA_PRECO_ITEMPS>* itens);
    struct IndicePreco {
        IdentidadeArquivo itens;  // the items file as it was read
        uint32_t primeiro = 0, quantidade = 0;
        // (key or ERP product, item's index in the run), sorted.
        std::vector<std::pair<uint32_t, uint32_t>> porChave, porProduto;
    };

    std::unique_ptr<CQHGeradorMD5> m_md5;
    // The index, the kept buffer and its code and grade files as noted when
    // it opened them, all under m_mutexIndice (taken after m_mutexProdutos).
    std::mutex m_mutexIndice;
    std::shared_ptr<const CQHIndiceProdutoVelmo> m_indice;
    const CQHArqBufferProdutoServico* m_bufferIndice = nullptr;
    IdentidadeArquivo m_codigosIndice;
    IdentidadeArquivo m_gradesIndice;
    bool m_usaIndice = true;
    std::mutex m_mutexPreco;
    std::unordered_map<uint32_t, std::shared_ptr<const IndicePreco>> m_indicesPreco;  // by table
    std::mutex m_mutexProdutos;
    std::unique_ptr<CQHArqBufferProdutoServico> m_bufferProdutos;
    // The kept buffer's files as noted when it opened them, and when their
    // contents were last conferred (engine clearing count, ticks).
    VigiaArquivos m_vigiaProdutos;
    uint64_t m_limpezaConferida = UINT64_MAX;
    uint32_t m_ticksConferencia = 0;
    CQHDadosErro m_erroPreco;
    CQHDadosErro m_erroAcesso;
    // Branch positions of the current user (mark 0), rebuilt before the
    // printer searches filter by branch.
    std::unordered_map<uint32_t, uint8_t> m_mapaFiliais;
};
