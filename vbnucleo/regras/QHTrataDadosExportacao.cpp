/*
 * Validates export definitions, splits the exportable fields into chosen and still available ones,
 * and answers caption and kind lookups. Two constant tables, one for products and one for coupons,
 * hold the captions and kinds. A field's number is its row position in the table, and definitions
 * store that number, so validation, lists and lookups all depend on the row order staying as it
 * is. The lookups are static and need no initialised object.
 */
#include "vbnucleo/regras/QHTrataDadosExportacao.h"

#include <vector>

namespace {

// One table row. It holds no field number, because the row's index is the number.
struct Campo {
    const char* nome;
    uint8_t tipo;
};

// Short aliases that keep the table rows below readable.
constexpr uint8_t T = CQHTrataDadosExportacao::kTexto;
constexpr uint8_t N = CQHTrataDadosExportacao::kNumero;
constexpr uint8_t D = CQHTrataDadosExportacao::kData;
constexpr uint8_t H = CQHTrataDadosExportacao::kHora;

// Rows must keep their positions: row 26 is "Perc. redução base cálculo IPI", and a row inserted
// above it would shift the meaning of the numbers held in definitions. The array size is fixed by
// QuantidadeCampos, so a surplus row does not compile, while a missing one compiles and leaves a
// null caption at the end, from which a std::string must not be built. The tests compare captions
// as Windows-1252 bytes, so the encoding used for this source matters.
constexpr Campo kCamposProduto[ECamposProduto::QuantidadeCampos] = {
    {"Valor unitário", N},
    {"Desconto sugerido", N},
    {"Código TIPI", T},
    {"Código Produto", T},
    {"Código Referência", T},
    {"Código de Barras", T},
    {"Código GTIN", T},
    {"Nome do produto", T},
    {"Código NCM", T},
    {"Indicador PPT", T},
    {"Indicador IAT", T},
    {"Fator incidência PIS", N},
    {"Alíquota diferenciada PIS", N},
    {"Alíquota PIS", N},
    {"Início vigência PIS", D},
    {"Final vigência PIS", D},
    {"CST PIS", T},
    {"CST diferenciada PIS", T},
    {"Fator incidência COFINS", N},
    {"Alíquota diferenciada COFINS", N},
    {"Alíquota COFINS", N},
    {"Início vigência COFINS", D},
    {"Final vigência COFINS", D},
    {"CST COFINS", T},
    {"CST diferenciada COFINS", T},
    {"Alíquota IPI", N},
    {"Perc. redução base cálculo IPI", N},
    {"Validade redução base cálculo IPI", D},
    {"Código período apuração", T},
    {"Código tributação saída", T},
    {"Alíquota ICMS", N},
    {"Alíquota ICMSST", N},
    {"Perc redução base cálculo ICMS", N},
    {"Código da situação tributária", T},
    {"Código CSOSN", T},
    {"Situação tributária", T},
};

// The same position rule holds here. Captions are not unique: "Cancelado" is row 6 among the
// coupon's own fields and row 47 among the item fields, so a caption cannot be used to find a
// field number.
constexpr Campo kCamposCupom[ECamposCupom::QuantidadeCampos] = {
    {"Número COO", T},
    {"Número CCF", T},
    {"Data de Movimentação", D},
    {"Data de Emissão", D},
    {"Hora de Emissão", H},
    {"Origem", T},
    {"Cancelado", T},
    {"MD5 do Emissor", T},
    {"Desconto Especial", N},
    {"Desconto da Condição de Pagamento", N},
    {"Acréscimos da Condição de Pagamento", N},
    {"Total de Desconto dos Itens", N},
    {"Total de Acréscimos dos Itens", N},
    {"Total dos Itens", N},
    {"Total a Pagar", N},
    {"Total Recebido", N},
    {"Código da Filial", T},
    {"CNPJ da Filial", T},
    {"Número de Caixa do ECF", T},
    {"Código do ECF", T},
    {"Número Serial do ECF", T},
    {"Código da Tabela de Preço de Produto", T},
    {"Código da Tabela de Preço de Serviço", T},
    {"Código do Vendedor", T},
    {"Código do Cliente", T},
    {"CPF/CNPJ do Cliente", T},
    {"Tipo de Pessoa do Cliente", T},
    {"Cliente Exterior", T},
    {"Nome do Cliente", T},
    {"Código da Condição de Pagamento", T},
    {"Nome da Condição de Pagamento", T},
    {"Quantidade", N},
    {"Valor Unitário", N},
    {"Total Item", N},
    {"Total Desconto", N},
    {"Total Acréscimo", N},
    {"Total Aprox. Tributos", N},
    {"Desconto Rateado", N},
    {"Acréscimo Rateado", N},
    {"Valor Final", N},
    {"Alíquota ICMS/ISS", N},
    {"Valor da Alíquota ICMS/ISS", N},
    {"Valor IPI", N},
    {"Valor Pis", N},
    {"Valor Cofins", N},
    {"Número Item", T},
    {"Código do Tipo de Item", T},
    {"Cancelado", T},
    {"Tipo Produto/Serviço", T},
    {"Situação Tributária ECF", T},
    {"Complemento", T},
    {"Código do Produto", T},
    {"Código de Referência do Produto", T},
    {"Código Barras do Produto", T},
    {"Código GTIN do Produto", T},
    {"Nome do Produto", T},
    {"Código NCM do Produto", T},
    {"Código Grade 1", T},
    {"Código Grade 2", T},
    {"Código Grade 3", T},
    {"Código da Unidade de Medida", T},
    {"Código", T},
    {"Descrição", T},
    {"Indicador Entrada", T},
    {"Valor Efetivo", N},
    {"Valor Pago", N},
    {"Troco", N},
    {"Data Vencimento Parcela", D},
};

// An empty string counts as blank too, since the search then finds no character and returns npos.
bool VazioAparado(const std::string& texto) {
    return texto.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

CQHTrataDadosExportacao::~CQHTrataDadosExportacao() = default;

bool CQHTrataDadosExportacao::ValidarGravacao(CQHDadosExportacao* exportacao) {
    if (VazioAparado(exportacao->GetCodigo())) return Aviso(637, 0);
    if (VazioAparado(exportacao->GetNome())) return Aviso(640, 3);
    // A category is demanded for kind 0; a definition of another kind may have none.
    if (exportacao->GetTipoExportacao() == 0 && exportacao->GetQuantidadeCategoria() == 0) {
        return Aviso(639, 2);
    }
    if (exportacao->GetQuantidadeCampo() == 0) return Aviso(638, 1);
    // With a separator the widths are not needed to tell the values apart, so a width of 0 is
    // accepted. Without one the loop below demands a width for each field: widths 5 and 0 are
    // refused with 641.
    if (exportacao->GetSeparador() != 0) return true;
    for (int i = 0; i < exportacao->GetQuantidadeCampo(); ++i) {
        if (exportacao->GetRefCampo(i).GetTamanho() == 0) return Aviso(641, 5);
    }
    return true;
}

// Both output lists must be valid objects; what they held is dropped, so a caller may pass the
// same lists again. A nonzero cupom selects the coupon table's 68 fields, zero the 36 product
// fields.
void CQHTrataDadosExportacao::GetListasCampos(const CQHDadosExportacao* exportacao,
                                              T_Lista<CQHDadosExportacaoCampo>* disponiveis,
                                              T_Lista<CQHDadosExportacaoCampo>* escolhidos,
                                              unsigned char cupom) {
    disponiveis->RemoveTodos();
    escolhidos->RemoveTodos();
    // The explicit uint32_t gives both branches one type instead of mixing two enumerations.
    const uint32_t quantidade = cupom ? uint32_t{ECamposCupom::QuantidadeCampos}
                                      : uint32_t{ECamposProduto::QuantidadeCampos};
    std::vector<bool> usado(quantidade, false);
    for (int i = 0; i < exportacao->GetQuantidadeCampo(); ++i) {
        const CQHDadosExportacaoCampo& campo = exportacao->GetRefCampo(i);
        // Added before the range test, so a field with an unknown number, or one chosen twice,
        // still shows up as the definition has it.
        escolhidos->Adiciona(campo);
        // The guard keeps the index inside the vector: number 50 is valid for a coupon but lies
        // beyond the 36 product entries.
        if (campo.GetCampo() < quantidade) usado[campo.GetCampo()] = true;
    }
    for (uint32_t c = 0; c < quantidade; ++c) {
        if (usado[c]) continue;
        // A new object per pass, so no width or decimals carry over from a chosen field.
        CQHDadosExportacaoCampo campo;
        campo.SetCampo(c);
        disponiveis->Adiciona(campo);
    }
}

// The parameter's type is unsigned, so a negative number cast to it becomes a large value and
// fails the upper-bound test too.
std::string CQHTrataDadosExportacao::GetNomeCampo(ECamposProduto::CamposProduto campo) {
    return campo < ECamposProduto::QuantidadeCampos ? kCamposProduto[campo].nome : "";
}

std::string CQHTrataDadosExportacao::GetNomeCampo(ECamposCupom::CamposCupom campo) {
    return campo < ECamposCupom::QuantidadeCampos ? kCamposCupom[campo].nome : "";
}

// Out of range gives kTexto, the same answer as for a real text field. A caller that must tell the
// two apart can test for an empty caption.
unsigned char CQHTrataDadosExportacao::GetTipoCampo(ECamposProduto::CamposProduto campo) {
    return campo < ECamposProduto::QuantidadeCampos ? kCamposProduto[campo].tipo : kTexto;
}

unsigned char CQHTrataDadosExportacao::GetTipoCampo(ECamposCupom::CamposCupom campo) {
    return campo < ECamposCupom::QuantidadeCampos ? kCamposCupom[campo].tipo : kTexto;
}
