#pragma once
// CQHAtualizaDadosVelmo: the ERP's records made local. Converts ERP-side
// records into local disk records and interface records, and answers the
// live questions to the ERP (companies, login, session data, stock balances,
// invoices, branch logo). Each query opens its own ERP session and ends it on
// every exit. Lists handed to a caller are arrays of array new that the caller
// frees (the release routines of vbnucleo/acesso/LiberaListas.h).

#include <cstdint>
#include <string>
#include <memory>
#include <unordered_map>
#include <vector>

#include "vbnucleo/acesso/ListasServidor.h"
#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/acesso/TiposAcesso.h"
#include "vbnucleo/arquivos/RegCadastrosClientes.h"
#include "vbnucleo/arquivos/RegCadastrosEmpresa.h"
#include "vbnucleo/arquivos/RegCadastrosEquipamentos.h"
#include "vbnucleo/arquivos/RegCadastrosProdutos.h"
#include "vbnucleo/integracao/ConexaoVelmo.h"
#include "vbnucleo/integracao/QHVQDadosAtoCotepe.h"
#include "vbnucleo/integracao/QHVQDadosCategoria.h"
#include "vbnucleo/integracao/QHVQDadosCondicaoPagto.h"
#include "vbnucleo/integracao/QHVQDadosConfiguracoes.h"
#include "vbnucleo/integracao/QHVQDadosContabilista.h"
#include "vbnucleo/integracao/QHVQDadosContribuinteSubstituto.h"
#include "vbnucleo/integracao/QHVQDadosEquipamento.h"
#include "vbnucleo/integracao/QHVQDadosFormaPagto.h"
#include "vbnucleo/integracao/QHVQDadosMarcaModelo.h"
#include "vbnucleo/integracao/QHVQDadosMensagem.h"
#include "vbnucleo/integracao/QHVQDadosProdutoGrade.h"
#include "vbnucleo/integracao/QHVQDadosProdutoGradeItem.h"
#include "vbnucleo/integracao/QHVQDadosProdutoServico.h"
#include "vbnucleo/integracao/QHVQDadosProdutoServicoComposicao.h"
#include "vbnucleo/integracao/QHVQDadosProdutoServicoICMS.h"
#include "vbnucleo/integracao/QHVQDadosProdutoServicoIPI.h"
#include "vbnucleo/integracao/QHVQDadosProdutoServicoISS.h"
#include "vbnucleo/integracao/QHVQDadosProdutoServicoInfoExtra.h"
#include "vbnucleo/integracao/QHVQDadosProdutoServicoInfoFiscal.h"
#include "vbnucleo/integracao/QHVQDadosProdutoServicoPisCofins.h"
#include "vbnucleo/integracao/QHVQDadosTabelaPreco.h"
#include "vbnucleo/integracao/QHVQDadosTabelaPrecoItem.h"
#include "vbnucleo/integracao/QHVQDadosUnidadeMedida.h"
#include "vbnucleo/integracao/QHVQDadosVendedor.h"
#include "vbnucleo/integracao/QHVQDadosCliente.h"
#include "vbnucleo/integracao/QHVQDadosEmissorECF.h"
#include "vbnucleo/integracao/QHVQDadosEmissorECFAliquota.h"
#include "vbnucleo/integracao/QHVQDadosEmpresa.h"
#include "vbnucleo/integracao/QHVQDadosFilial.h"
#include "vbnucleo/integracao/QHVQDadosInicializacaoOut.h"
#include "vbnucleo/integracao/QHVQDadosLimiteCredito.h"
#include "vbnucleo/integracao/QHVQDadosNaturezaOperacao.h"
#include "vbnucleo/integracao/QHVQDadosPosicaoFinanceira.h"
#include "vbnucleo/integracao/QHVQDadosNotaFiscal.h"
#include "vbnucleo/integracao/QHVQDadosSaldoEstoque.h"
#include "vbnucleo/integracao/QHVQDadosUsuario.h"
#include "vbnucleo/integracao/QHVQDadosUsuarioFilial.h"
#include "vbnucleo/registros/QHDadosAtoCotepe.h"
#include "vbnucleo/registros/QHDadosBaseDados.h"
#include "vbnucleo/registros/QHDadosContabilista.h"
#include "vbnucleo/registros/QHDadosContribuinteSubstituto.h"
#include "vbnucleo/registros/QHDadosInicializacaoIn.h"
#include "vbnucleo/registros/QHDadosInicializacaoOut.h"
#include "vbnucleo/registros/QHDadosLimiteCredito.h"
#include "vbnucleo/registros/QHDadosNaturezaOperacao.h"
#include "vbnucleo/registros/QHDadosPosicaoFinanceira.h"
#include "vbnucleo/registros/QHDadosTituloPosicaoFinanceira.h"
#include "vbnucleo/registros/QHFiltrosCadastros.h"
#include "vbnucleo/registros/QHDadosNotaFiscal.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbnucleo/base/QHArqMarca.h"
#include "vbnucleo/base/QHGeradorMD5.h"

class CQHArqBuffer;
class CQHArqBufferProdutoServico;
class CQHArqBufferCtrlEstoque;
class CQHArqBufferSaldoEstoque;
class CQHArqEx;

// The table flag word of an update run: one bit per table group.
using FlagsAtualizaDadosVelmo = uint32_t;

// The key of a product line: ERP product pointer, three grade items, type letter.
struct ChaveProdutoVelmo {
    uint32_t ponteiro = 0;
    uint16_t grade1 = 0;
    uint16_t grade2 = 0;
    uint16_t grade3 = 0;
    uint8_t tipo = 0;
    bool operator==(const ChaveProdutoVelmo&) const = default;
};
struct HashChaveProdutoVelmo {
    // (p << 16) | ((g1 & 0x1FF) << 8) | ((g2 & 0xF) << 4) | ((g3 & 7) << 1) | (t != 'P').
    size_t operator()(const ChaveProdutoVelmo& c) const;
};

// Failures of the update run that have no code of their own elsewhere.
inline constexpr int32_t HR_ATUALIZA_ARQUIVO = static_cast<int32_t>(0x80043F10);  // 16144
inline constexpr int32_t HR_ATUALIZA_COMPACTACAO = static_cast<int32_t>(0x800407D3);
// A branch pointer above 0xFFFF: the 16-bit branch fields cannot hold it.
inline constexpr int32_t HR_ATUALIZA_FILIAL_GRANDE = static_cast<int32_t>(0x80040216);
// Machine setting (product key): the company customer code whose taxed ICMS
// rates are stored as 18%.
inline constexpr const char* kNomeClienteAliquota18 = "CodigoClienteAliquota18";
inline constexpr uint32_t kClienteAliquota18Padrao = 227;

using _REG_QH_LISTA_BASE_DADOSPS = REG_QH_LISTA<_REG_QH_BASE_DADOSPS>;

inline constexpr int32_t HR_SEM_MEMORIA = static_cast<int32_t>(0x8007000E);
// More accountants than the one-byte count of the fiscal-file header holds.
inline constexpr int32_t HR_MUITOS_CONTABILISTAS = static_cast<int32_t>(0x8002000A);
// The flag byte of the ERP invoice filter: not 0, a failed conversion keeps
// the invoices converted before it.
inline constexpr std::size_t kOffsetParcialFiltroNotaFiscal = 18;

#pragma pack(push, 1)
// The ERP's filter of a nature of operation (32 bytes).
struct FiltroNaturezaVelmo {
    uint16_t Filial;
    uint16_t PonteiroNatureza;
    uint16_t Data;  // ERP day number, 0 for none
    char Classificacao[22];
    uint8_t Reservado28[4];
};

// One payment line of the ERP's credit-limit filter (48 bytes).
struct LinhaLimiteCreditoVelmo {
    CY Valor;
    uint32_t PonteiroFormaPagto;  // ERP pointer
    uint8_t Reservado12[36];
};

// The ERP's credit-limit filter (96 bytes with its native line pointer).
struct FiltroLimiteCreditoVelmo {
    CY VlrTotalItens;
    CY VlrTotalAPagar;
    uint32_t PonteiroCliente;        // ERP pointer
    uint32_t PonteiroCondicaoPagto;  // ERP pointer
    uint32_t QuantidadeLinhas;
    uint32_t SomenteCliente;  // passed through
    uint8_t Reservado32[56];
    LinhaLimiteCreditoVelmo* ListaLinhas;
};
#pragma pack(pop)
static_assert(sizeof(FiltroNaturezaVelmo) == 32);
static_assert(sizeof(LinhaLimiteCreditoVelmo) == 48);
static_assert(offsetof(FiltroLimiteCreditoVelmo, ListaLinhas) == 88);
static_assert(sizeof(FiltroLimiteCreditoVelmo) == 96);
static_assert(offsetof(FiltroNaturezaVelmo, Classificacao) == 6);

class CQHAtualizaDadosVelmo : public CQHBaseParaRotinas {
public:
    CQHAtualizaDadosVelmo() = default;
    ~CQHAtualizaDadosVelmo() override;

    // One update run: refreshes the tables that flags selects from the ERP.
    // Takes the eight folder locks of the company (in the order 1, 5, 2, 4,
    // 6, 8, 7, 3), works on copies in the transfer folder and puts them back
    // all at once (a run killed at any point leaves the old files or the new
    // ones, never a mix). 0, or a negative status; some failures leave their
    // details in the data connection's last error record.
    int32_t AtualizaDados(FlagsAtualizaDadosVelmo flags);

    // Live queries: 0 (or a non-negative value) on success, the error
    // record's negative result otherwise. The output is cleared first.
    int32_t BuscaListaBaseDados(_REG_QH_LISTA_BASE_DADOSPS* lista);
    // The user comes back without a password (the field stays zero).
    int32_t FazLogin(const std::string& login, const std::string& senha, REG_QH_USUARIO* usuario);
    int32_t RazaoSocial(_REG_QH_INICIALIZACAO_INPS entrada, _REG_QH_INICIALIZACAO_OUTPS* saida);
    // conexao: an open session to reuse, or null for one of its own.
    int32_t GetListaSaldoEstoque(uint32_t filial, uint16_t dia,
                                 T_Lista<CQHVQDadosSaldoEstoque>* saldos, CConexaoVelmo* conexao);
    // The balances per lot of one ERP product (and grade items) in one ERP
    // branch, in the ERP's order; a session of its own.
    int32_t GetListaSaldoLoteEstoque(const REG_VQQH_FILTRO_SALDO_ESTOQUE_V02& filtro,
                                     T_Lista<CQHVQDadosSaldoEstoque>* saldos);
    int32_t GetLogoFilial(uint32_t filial, _REG_QH_LISTA_BYTESPS* bytes);
    // filtro: the ERP's invoice filter, its flag byte at
    // kOffsetParcialFiltroNotaFiscal. The list counts whole invoices only.
    int32_t BuscaListaNotaFiscal(const uint8_t* filtro, _REG_QH_LISTA_NOTA_FISCALPS* lista);
    // More than 255 accountants: HR_MUITOS_CONTABILISTAS, the header filled.
    int32_t GetDadosAtoCotepe(uint32_t filial, _REG_QH_DADOS_ATO_COTEPEPS* dados);
    int32_t GetFornecedor(uint32_t codigo, REG_QH_CLIENTE* fornecedor);
    int32_t GetNaturezaOperacao(const _REG_QH_FILTRO_NATUREZA_OPERACAOPS& filtro,
                                _REG_QH_NATUREZA_OPERACAOPS* natureza);
    // The titles come as an array the caller frees (delete[]).
    int32_t GetPosicaoFinanceira(const _REG_QH_FILTRO_POSICAO_FINANCEIRAPS& filtro,
                                 _REG_QH_POSICAO_FINANCEIRAPS* posicao);
    int32_t GetLimiteCredito(const _REG_QH_FILTRO_LIMITE_CREDITOPS& filtro,
                             _REG_QH_LIMITE_CREDITOPS* limite);

    // Copy-back attempts, and the wait between two of them (sleep seam).
    static constexpr int kTentativasCopia = 25;
    static constexpr uint32_t kEsperaTentativaMs = 200;

private:
    friend struct AcessoAtualizaDadosVelmo;  // the tests reach the conversions

    // The update run (QHAtualizaDadosVelmoImportacao.cpp).
    int32_t MarcaArquivos();
    int32_t DesmarcaArquivos();
    int32_t CopiarQHparaTransferencia();
    int32_t CopiarTransferenciaParaQH();
    // Opens a buffer on the transfer copies: Inicializa, Transferencia, Abrir(modo).
    long AbreTransferencia(CQHArqBuffer* buffer, char modo);
    // Stamps a record of tamanho bytes (MD5 of all but the last 32).
    void Carimba(void* registro, uint32_t tamanho);
    // HR_ATUALIZA_FILIAL_GRANDE, with the reason in the data connection's
    // error record for the caller of the run.
    int32_t FalhaFilialLarga();

    // Table steps of the master data (QHAtualizaDadosVelmoMesclagem.cpp).
    int32_t AtualizaEmpresa(uint32_t flags, CConexaoVelmo* conexao);
    int32_t AtualizaFiliais(uint32_t flags, CConexaoVelmo* conexao);
    int32_t AtualizaUsuarios(uint32_t flags, CConexaoVelmo* conexao);
    int32_t AtualizaClientes(uint32_t flags, CConexaoVelmo* conexao);
    int32_t AtualizaVendedores(uint32_t flags, CConexaoVelmo* conexao);
    int32_t AtualizaFormasPagto(uint32_t flags, CConexaoVelmo* conexao);
    int32_t AtualizaCondicaoPagto(uint32_t flags, CConexaoVelmo* conexao);
    int32_t AtualizaMensagem(uint32_t flags, CConexaoVelmo* conexao);
    int32_t AtualizaTabelaPreco(uint32_t flags, CConexaoVelmo* conexao);
    int32_t AtualizaUnidadeMedida(uint32_t flags, CConexaoVelmo* conexao);
    int32_t AtualizaTabelaPrecoGenerico(CQHArqBuffer* buffer, CQHArqEx* tabelas, CQHArqEx* itens,
                                        const T_Lista<CQHVQDadosTabelaPreco>& lista, char letra);

    // Products and services (QHAtualizaDadosVelmoProdutoServico.cpp).
    int32_t AtualizaProdutoServico(uint32_t flags, CConexaoVelmo* conexao);
    int32_t AtualizaProdutoGrade(CConexaoVelmo* conexao, CQHArqBufferProdutoServico* buffer);
    int32_t AtualizaProduto(CConexaoVelmo* conexao, CQHArqBufferProdutoServico* buffer);
    int32_t AtualizaServico(CConexaoVelmo* conexao, CQHArqBufferProdutoServico* buffer);
    int32_t AtualizaProdutoServicoGenerico(CQHArqBufferProdutoServico* buffer,
                                           const T_Lista<CQHVQDadosProdutoServico>& lista,
                                           char letra);
    int32_t GravaProdutoServico(const CQHVQDadosProdutoServico& elemento,
                                CQHArqBufferProdutoServico* buffer);
    int32_t GravaProdutoGrade(int64_t posicao, const CQHVQDadosProdutoGrade& grade,
                              CQHArqBufferProdutoServico* buffer);
    int32_t GravaProdutoServicoChave(int64_t* posicaoChave, int64_t posicaoProduto,
                                     const ChaveProdutoVelmo& chave,
                                     CQHArqBufferProdutoServico* buffer);
    // A code record names the key record of its product line, not the product
    // record: the look-up by code, the code lists and the check all read it so,
    // and a grade line's codes must pick their own combination.
    int32_t GravaProdutoServicoCodigo(int64_t posicaoChave, const char* codigo, size_t limite,
                                      uint8_t tipo, CQHArqBufferProdutoServico* buffer);

    // Stock, printers, equipment, categories, configuration
    // (QHAtualizaDadosVelmoEstoque.cpp).
    int32_t AtualizaSaldoEstoque(uint32_t flags, CConexaoVelmo* conexao);
    int32_t AtualizaControleEstoque(uint16_t filial, int64_t* posicao,
                                    CQHArqBufferCtrlEstoque* buffer);
    int32_t AtualizaSaldoEstoqueFilial(int64_t posicaoControle,
                                       const std::vector<const CQHVQDadosSaldoEstoque*>& saldos,
                                       CQHArqBufferSaldoEstoque* buffer);
    int32_t AtualizaEmissorECF(uint32_t flags, CConexaoVelmo* conexao);
    int32_t AtualizaEquipamento(uint32_t flags, CConexaoVelmo* conexao);
    int32_t AtualizaMarcaModelo(uint32_t flags, CConexaoVelmo* conexao);
    int32_t AtualizaCategoria(uint32_t flags, CConexaoVelmo* conexao);
    int32_t AtualizaConfiguracoes(uint32_t flags, CConexaoVelmo* conexao);

    // The pointer update (QHAtualizaDadosVelmoPonteiros.cpp).
    int32_t AtualizaPonteirosECF(uint32_t flags);
    int32_t AtualizaPonteirosProdutos(
        const std::unordered_map<uint32_t, uint32_t>& filiais,
        const std::unordered_map<ChaveProdutoVelmo, uint32_t, HashChaveProdutoVelmo>& unidades,
        const std::unordered_map<ChaveProdutoVelmo, uint32_t, HashChaveProdutoVelmo>& linhas,
        const std::unordered_map<uint32_t, uint32_t>& categorias);
    int32_t AtualizaPonteirosEstoque(
        const std::unordered_map<uint32_t, uint32_t>& filiais,
        const std::unordered_map<ChaveProdutoVelmo, uint32_t, HashChaveProdutoVelmo>& linhas);
    int32_t GerarArquivosCompactados(uint32_t mascara);

    std::vector<std::unique_ptr<CQHArqMarca>> m_marcas;
    CQHGeradorMD5 m_md5;
    // Product import: key -> key-record position; key position -> 1 while unconfirmed.
    std::unordered_map<ChaveProdutoVelmo, int64_t, HashChaveProdutoVelmo> m_mapaChaves;
    std::unordered_map<int64_t, uint8_t> m_mapaPosicoes;
    // Key position -> product position its record held when the pass began.
    std::vector<uint32_t> m_produtoDaChave;
    // Master customer code and the setting it is compared with, for one run.
    uint32_t m_codigoCliente = 0;
    bool m_codigoClienteLido = false;

    // Conversions of one ERP record each; the destination is zeroed first.
    void DadosToReg(const CQHVQDadosInicializacaoOut* origem, REG_QH_EMPRESA* destino);
    int32_t DadosToReg(const T_Lista<CQHVQDadosEmpresa>& origem,
                       _REG_QH_LISTA_BASE_DADOSPS* destino);
    void DadosToReg(const CQHVQDadosFilial* origem, REG_QH_FILIAL* destino);
    void DadosToReg(const CQHVQDadosUsuario* origem, REG_QH_USUARIO* destino);
    void DadosToReg(const CQHVQDadosUsuarioFilial* origem, REG_QH_USUARIO_FILIAL* destino);
    void DadosToReg(const CQHVQDadosEmissorECF* origem, REG_QH_EMISSOR_ECF* destino);
    void DadosToReg(const CQHVQDadosEmissorECFAliquota* origem,
                    REG_QH_EMISSOR_ECF_ALIQUOTA* destino);
    void DadosToReg(const CQHVQDadosNotaFiscal* origem, _REG_QH_NOTA_FISCALPS* destino);
    // The invoice is not read: the line holds everything the item needs.
    void DadosToReg(const CQHVQDadosNotaFiscal* notaFiscal,
                    const CQHVQDadosNotaFiscalProduto* origem,
                    _REG_QH_NOTA_FISCAL_ITEMPS* destino);
    void DadosToReg(const CQHVQDadosNotaFiscalServico* origem,
                    _REG_QH_NOTA_FISCAL_ITEMPS* destino);
    void DadosToReg(const CQHVQDadosNotaFiscalFatura* origem,
                    _REG_QH_NOTA_FISCAL_FATURAPS* destino);

    // Families whose ERP-side record classes come later: from the ERP
    // record itself (a class's GetDados()).
    void DadosToReg(const REG_VQQH_CLIENTE_V01& origem, REG_QH_CLIENTE* destino);
    void DadosToReg(const REG_VQQH_VENDEDOR_V01& origem, REG_QH_VENDEDOR* destino);
    void DadosToReg(const REG_VQQH_FORMA_PAGAMENTO_V03& origem, REG_QH_FORMA_PAGAMENTO* destino);
    void DadosToReg(const REG_VQQH_CONDICAO_PAGTO_V01& origem, REG_QH_CONDICAO_PAGAMENTO* destino);
    void DadosToReg(const REG_VQQH_MENSAGEM_V01& origem, REG_QH_MENSAGEM* destino);
    void DadosToReg(const REG_VQQH_TABELA_PRECO_V03& origem, REG_QH_TABELA_PRECO* destino);
    void DadosToReg(const REG_VQQH_TABELA_PRECO_ITEM_V03& origem,
                    REG_QH_TABELA_PRECO_ITEM* destino);
    void DadosToReg(const REG_VQQH_UNIDADE_MEDIDA_V01& origem, REG_QH_UNIDADE_MEDIDA* destino);
    void DadosToReg(const REG_VQQH_PRODUTO_SERVICO_V05& origem, REG_QH_PRODUTO_SERVICO* destino);
    void DadosToReg(const REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ICMS_V05& origem,
                    REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMS* destino);
    void DadosToReg(const REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_IPI_V05& origem,
                    REG_QH_PRODUTO_SERVICO_ALIQUOTA_IPI* destino);
    // One conversion for the PIS and the COFINS entries.
    void DadosToReg(const REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS_V05& origem,
                    REG_QH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS* destino);
    void DadosToReg(const REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ISS_V05& origem,
                    REG_QH_PRODUTO_SERVICO_ALIQUOTA_ISS* destino);
    void DadosToReg(const REG_VQQH_PRODUTO_SERVICO_COMPOSICAO_V05& origem,
                    REG_QH_PRODUTO_SERVICO_COMPOSICAO* destino);
    void DadosToReg(const REG_VQQH_PRODUTO_SERVICO_INFO_FISCAL_V05& origem,
                    REG_QH_PRODUTO_SERVICO_INFO_FISCAL* destino);
    void DadosToReg(const REG_VQQH_PRODUTO_SERVICO_INFO_EXTRA_V05& origem,
                    REG_QH_PRODUTO_SERVICO_INFO_EXTRA* destino);
    void DadosToReg(const REG_VQQH_PRODUTO_GRADE_V01& origem, REG_QH_PRODUTO_GRADE* destino);
    void DadosToReg(const REG_VQQH_PRODUTO_GRADE_ITEM_V01& origem,
                    REG_QH_PRODUTO_GRADE_ITEM* destino);
    void DadosToReg(const REG_VQQH_EQUIPAMENTO_V01& origem, REG_QH_EQUIPAMENTO* destino);
    void DadosToReg(const REG_VQQH_MARCA_MODELO_V02& origem, REG_QH_MARCA_MODELO* destino);
    void DadosToReg(const REG_VQQH_CATEGORIA_V02& origem, REG_QH_CATEGORIA* destino);
    void DadosToReg(const REG_VQQH_CONFIGURACOES_V05& origem, REG_QH_CONFIGURACOES* destino);

    void DadosToReg(const REG_VQQH_DADOS_ATO_COTEPE_V01& origem,
                    _REG_QH_DADOS_ATO_COTEPEPS* destino);
    void DadosToReg(const REG_VQQH_CONTABILISTA_V01& origem, _REG_QH_CONTABILISTAPS* destino);
    void DadosToReg(const REG_VQQH_CONTRIBUINTE_SUBSTITUTO_V01& origem,
                    _REG_QH_CONTRIBUINTE_SUBSTITUTOPS* destino);
    void DadosToReg(const REG_VQQH_NATUREZA_OPERACAO_V01& origem,
                    _REG_QH_NATUREZA_OPERACAOPS* destino);
    // The same conversions from the ERP-side record objects. The product
    // takes its name from the object, which keeps it apart from the record.
#define VB_DADOS_TO_REG(Classe, Destino)                        \
    void DadosToReg(const Classe* origem, Destino* destino) {   \
        DadosToReg(origem->GetDados(), destino);                \
    }
    VB_DADOS_TO_REG(CQHVQDadosCliente, REG_QH_CLIENTE)
    VB_DADOS_TO_REG(CQHVQDadosVendedor, REG_QH_VENDEDOR)
    VB_DADOS_TO_REG(CQHVQDadosFormaPagto, REG_QH_FORMA_PAGAMENTO)
    VB_DADOS_TO_REG(CQHVQDadosCondicaoPagto, REG_QH_CONDICAO_PAGAMENTO)
    VB_DADOS_TO_REG(CQHVQDadosMensagem, REG_QH_MENSAGEM)
    VB_DADOS_TO_REG(CQHVQDadosTabelaPreco, REG_QH_TABELA_PRECO)
    VB_DADOS_TO_REG(CQHVQDadosTabelaPrecoItem, REG_QH_TABELA_PRECO_ITEM)
    VB_DADOS_TO_REG(CQHVQDadosUnidadeMedida, REG_QH_UNIDADE_MEDIDA)
    VB_DADOS_TO_REG(CQHVQDadosProdutoServicoICMS, REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMS)
    VB_DADOS_TO_REG(CQHVQDadosProdutoServicoIPI, REG_QH_PRODUTO_SERVICO_ALIQUOTA_IPI)
    VB_DADOS_TO_REG(CQHVQDadosProdutoServicoPisCofins, REG_QH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS)
    VB_DADOS_TO_REG(CQHVQDadosProdutoServicoISS, REG_QH_PRODUTO_SERVICO_ALIQUOTA_ISS)
    VB_DADOS_TO_REG(CQHVQDadosProdutoServicoComposicao, REG_QH_PRODUTO_SERVICO_COMPOSICAO)
    VB_DADOS_TO_REG(CQHVQDadosProdutoServicoInfoFiscal, REG_QH_PRODUTO_SERVICO_INFO_FISCAL)
    VB_DADOS_TO_REG(CQHVQDadosProdutoServicoInfoExtra, REG_QH_PRODUTO_SERVICO_INFO_EXTRA)
    VB_DADOS_TO_REG(CQHVQDadosProdutoGrade, REG_QH_PRODUTO_GRADE)
    VB_DADOS_TO_REG(CQHVQDadosProdutoGradeItem, REG_QH_PRODUTO_GRADE_ITEM)
    VB_DADOS_TO_REG(CQHVQDadosEquipamento, REG_QH_EQUIPAMENTO)
    VB_DADOS_TO_REG(CQHVQDadosMarcaModelo, REG_QH_MARCA_MODELO)
    VB_DADOS_TO_REG(CQHVQDadosCategoria, REG_QH_CATEGORIA)
    VB_DADOS_TO_REG(CQHVQDadosConfiguracoes, REG_QH_CONFIGURACOES)
    VB_DADOS_TO_REG(CQHVQDadosAtoCotepe, _REG_QH_DADOS_ATO_COTEPEPS)
    VB_DADOS_TO_REG(CQHVQDadosContabilista, _REG_QH_CONTABILISTAPS)
    VB_DADOS_TO_REG(CQHVQDadosContribuinteSubstituto, _REG_QH_CONTRIBUINTE_SUBSTITUTOPS)
    VB_DADOS_TO_REG(CQHVQDadosNaturezaOperacao, _REG_QH_NATUREZA_OPERACAOPS)
#undef VB_DADOS_TO_REG
    void DadosToReg(const CQHVQDadosProdutoServico* origem, REG_QH_PRODUTO_SERVICO* destino);

    int32_t DadosToReg(const CQHVQDadosPosicaoFinanceira& origem,
                       _REG_QH_POSICAO_FINANCEIRAPS* destino);
    int32_t DadosToReg(const CQHVQDadosTituloPosicaoFinanceira& origem,
                       _REG_QH_TITULO_POSICAO_FINANCEIRAPS* destino);
    void DadosToReg(const CQHVQDadosLimiteCredito& origem, _REG_QH_LIMITE_CREDITOPS* destino);
    // The ERP's credit-limit filter from the local one; its line array (array
    // new) is the caller's to free, also after a failure.
    int32_t RegQHToRegVelmo(const _REG_QH_FILTRO_LIMITE_CREDITOPS& filtro,
                            FiltroLimiteCreditoVelmo* erp);
    int32_t ConverteAtoCotepe(const CQHVQDadosAtoCotepe& origem, _REG_QH_DADOS_ATO_COTEPEPS* destino);
    // Throws where the window cannot hold the filter's date.
    static void MontaFiltroNatureza(const _REG_QH_FILTRO_NATUREZA_OPERACAOPS& filtro,
                                    uint16_t filialVelmo, FiltroNaturezaVelmo* erp);

    // The lists of an invoice: 0, or HR_SEM_MEMORIA with the count set and
    // the array null. An empty list leaves count and pointer untouched.
    int32_t ConverteListaItensNotaFiscal(const CQHVQDadosNotaFiscal& origem,
                                         _REG_QH_NOTA_FISCALPS* destino);
    int32_t ConverteListaFaturasNotaFiscal(const CQHVQDadosNotaFiscal& origem,
                                           _REG_QH_NOTA_FISCALPS* destino);
    int32_t ConverteListaMensagensNFeNotaFiscal(const CQHVQDadosNotaFiscal& origem,
                                                _REG_QH_NOTA_FISCALPS* destino);
    int32_t ConverteListaBytesDanfeNotaFiscal(const CQHVQDadosNotaFiscal& origem,
                                              _REG_QH_NOTA_FISCALPS* destino);
};
