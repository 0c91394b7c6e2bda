#pragma once
// CQHCheckConexaoVelmo: the group of the ERP master-data files (filter byte 1, section "CONEXÃO
// VELMO"): eighteen file families, each record checked against a table of its fields.
//
// Sources by family: QHCheckConexaoVelmo.cpp (run, table rules, control, company, branch),
// QHCheckConexaoVelmoUsuario.cpp, QHCheckConexaoVelmoClientes.cpp (clients to messages),
// QHCheckConexaoVelmoProdutos.cpp (prices, units, products and their children),
// QHCheckConexaoVelmoEstoque.cpp (stock, printers, equipment, brands, categories).

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "vbnucleo/check/QHCheckBase.h"

class CQHArqBuffer;

class CQHCheckConexaoVelmo : public CQHCheckBase {
public:
    // How a table row checks its bytes.
    enum class Regra : uint8_t {
        Texto,          // VerificaTexto; obrigatorio as given
        FimTexto,       // VerificaFimTexto
        Filler,         // VerificaFiller
        Indicador,      // 0/1 indicator
        Faixa8,         // unsigned byte in [minimo, maximo]
        Faixa16,        // unsigned 16-bit in [minimo, maximo]
        Faixa64,        // signed 64-bit in [minimo, maximo]
        Conjunto,       // byte in conjunto, else the set text with tipo
        TipoPS,         // 'P' or 'S', its own text
        CasasDecimais,  // 0, 2 or 3, its own text
        SituacaoTributaria,
        TipoPagamento,
        TipoTEF,
        Data,  // VerificaData; obrigatorio as given
        Hora,  // VerificaHora; obrigatorio as given
        MD5,   // record MD5 over the whole record
        Filial,
        Cliente,
        TabelaPreco,
        FormaPagto,
        CondicaoPagto,
        ProdutoServicoChave,
        UnidadeMedida,
        Categoria,
        MarcaModelo,
        ECF,
        Usuario,
        Especial,  // the record routine's own step number minimo
    };

    // One row of a record table: the field at offset, its width, caption and rule.
    struct Campo {
        uint16_t offset;
        uint16_t largura;
        const char* legenda;
        Regra regra;
        bool obrigatorio = false;
        int64_t minimo = 0;
        int64_t maximo = 0;
        const char* conjunto = nullptr;  // allowed bytes of Conjunto, NUL-free, with its length
        uint8_t quantos = 0;
        uint8_t tipo = 0;  // kind of the Conjunto text
    };
    // The steps a table leaves to its record routine (Regra::Especial).
    using PassoEspecial = std::function<void(int passo, const uint8_t* registro)>;

    long Executa(const _REG_QH_FILTRO_CHECKPS& filtro) override;

    // The families, in the order of the run.
    long CheckControleAtualizacao();
    long CheckEmpresa();
    long CheckFilial();
    long CheckUsuario();
    long CheckCliente();
    long CheckVendedor();
    long CheckFormaPagto();
    long CheckCondicaoPagto();
    long CheckMensagem();
    long CheckTabelaPreco();
    long CheckUnidadeMedida();
    long CheckProdutoServico();
    long CheckCtrlEstoque();
    long CheckSaldoEstoque();
    long CheckECF();
    long CheckEquipamento();
    long CheckMarcaModelo();
    long CheckCategoria();

    // Runs the rows of a table on a record of tamanho bytes, in order.
    void AplicaTabela(const uint8_t* registro, uint32_t tamanho, std::span<const Campo> tabela,
                      const PassoEspecial& especial = {});

protected:
    // One file of a family: its bit in the family's mask, label, path
    // getter, record length and table (with the routine's own steps).
    struct ArquivoFamilia {
        uint64_t bit;
        const char* rotulo;
        std::string (CQHArquivos::*caminho)(bool, bool) const;
        uint32_t tamanho;
        std::span<const Campo> tabela;
        PassoEspecial especial;
    };
    // The file routine pattern: the family's buffer (without opening), then
    // each existing file with its start and end lines.
    long CheckFamilia(const std::function<long(CQHArqBuffer**)>& buffer,
                      std::span<const ArquivoFamilia> arquivos);
    // The stock-balance walk over the numbered files.
    long VerificaArquivosSaldoEstoque();

    // Child lists and text references, each through its family's buffer
    // opened read-only; a buffer failure is one line and the step is skipped.
    void VerificaFiliaisAtivas(const uint8_t* registro);
    void VerificaSenha(const uint8_t* registro);
    void VerificaParcelas(const uint8_t* registro);
    void VerificaItensTabelaPreco(const uint8_t* registro);
    void VerificaListasProduto(const uint8_t* registro);
    void VerificaItensGrade(const uint8_t* registro);
    void VerificaProdutoServico(uint32_t ponteiro);
    void VerificaAliquotasECF(const uint8_t* registro);
    void VerificaTextoEquipamento(int64_t posicao);
    void VerificaTextoMarcaModelo(int64_t posicao);
    void VerificaLogCOOControle(const uint8_t* registro);
};
