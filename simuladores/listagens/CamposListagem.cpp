/*
 * Holds the fixed tables that tell the listing code which columns each report has, and the two
 * lookups that read them. Each report has its own array of fields, and kDefinicoes ties that array
 * to a report code, a title and the codes of the columns that need special treatment. A caller
 * first finds the report with Definicao, then passes the result to Campo to resolve a field code.
 * That order matters because the same number means different things in different reports: 201 is
 * "Item" in CFE but "Isento ICMS" in MAP. The tables are constant, so the pointers handed out stay
 * valid for the whole run and are not to be freed.
 */
#include "simuladores/listagens/CamposListagem.h"

#include <iterator>

namespace listagens {

namespace {

// Short aliases keep the tables below readable. The choice between N and V decides more than
// looks: both align right, but only V is added into the totals, so rates, counters and unit prices
// are N.
constexpr TipoColuna T = TipoColuna::Texto;
constexpr TipoColuna N = TipoColuna::Numero;
constexpr TipoColuna V = TipoColuna::Valor;

// Titles may repeat, codes may not: 129 and 217 are both "Situação", one for the coupon and one
// for the item, and only the code tells them apart.
constexpr CampoListagem kCupons[] = {
    {101, "COO", N},
    {102, "CCF", N},
    {103, "Emissão", T},
    {104, "Hora", T},
    {105, "Movimento", T},
    {106, "Vendedor", T},
    {107, "Nome Vendedor", T},
    {108, "Filial", T},
    {109, "Nome Filial", T},
    {110, "Cliente", T},
    {111, "Nome Cliente", T},
    {112, "CPF/CNPJ", T},
    {113, "Pessoa", T},
    {114, "Endereço", T},
    {115, "Cidade", T},
    {116, "Tab. Produtos", T},
    {117, "Nome Tab. Produtos", T},
    {118, "Tab. Serviços", T},
    {119, "Nome Tab. Serviços", T},
    {120, "Recebido", V},
    {121, "Total a Pagar", V},
    {122, "Troco", V},
    {123, "Desc. Especial", V},
    {124, "Desc. Condição", V},
    {125, "Acrésc. Condição", V},
    {126, "Total Itens", V},
    {127, "Desc. Itens", V},
    {128, "Acrésc. Itens", V},
    {129, "Situação", T},
    {130, "ECF", T},
    {131, "Marca ECF", T},
    {132, "Modelo ECF", T},
    {133, "Origem", T},
    {134, "Condição", T},
    {135, "Nome Condição", T},
    {201, "Item", N},
    {202, "Código", T},
    {203, "Produto", T},
    {204, "Un.", T},
    {205, "Quant.", N},
    {206, "Unitário", N},
    {207, "Desc. Unit.", N},
    {208, "Acrésc. Unit.", N},
    {209, "Desconto", V},
    {210, "Acréscimo", V},
    {211, "Desc. Rateio", V},
    {212, "Acrésc. Rateio", V},
    {213, "Alíquota", N},
    {214, "Valor Alíquota", V},
    {215, "ST", T},
    {216, "Cód. ST", T},
    {217, "Situação", T},
    {218, "Valor Final", V},
    {219, "Total Item", V},
    {220, "IPI", V},
    {221, "PIS", V},
    {222, "COFINS", V},
    {223, "Fator PIS", N},
    {224, "Fator COFINS", N},
    {225, "Trib. IPI", T},
    {226, "Tipo", T},
    {227, "NCM", T},
    {228, "Código ERP", T},
    {229, "Produto ERP", T},
};

// Even the money columns (209 to 211) are N here, which keeps them out of the totals.
constexpr CampoListagem kLogCoo[] = {
    {101, "ECF", T},           {102, "Série", T},        {103, "Caixa", N},
    {104, "Marca", T},         {105, "Modelo", T},       {201, "Data", T},
    {202, "Hora", T},          {208, "Operação", T},     {209, "Grande Total", N},
    {210, "Venda Bruta", N},   {211, "Venda Bruta Z", N}, {212, "COO", N},
    {213, "CCF", N},           {214, "CDC", N},          {215, "CRO", N},
    {216, "GNF", N},           {217, "GRG", N},
};

// This report's subordinate line starts at 301, not 201, so the 201 to 216 tax columns still
// belong to the main line. Codes have gaps (110 is followed by 112), so a code can't be used as an
// index into the array.
constexpr CampoListagem kMapas[] = {
    {101, "Venda Bruta", V},       {102, "Venda Líquida", V},    {103, "Totalizador Geral", N},
    {104, "Movimento", T},         {105, "Emissão", T},          {106, "Hora", T},
    {107, "CRO", N},               {108, "CRZ", N},              {109, "COO Z", N},
    {110, "COO Inicial", N},       {112, "COO Final", N},        {113, "Modo", T},
    {114, "Origem", T},            {115, "Filial", T},           {116, "Nome Filial", T},
    {117, "ECF", T},               {118, "Marca ECF", T},        {119, "Modelo ECF", T},
    {201, "Isento ICMS", V},       {202, "Não Incid. ICMS", V},  {203, "Subst. ICMS", V},
    {204, "Desc. ICMS", V},        {205, "Acrésc. ICMS", V},     {206, "Canc. ICMS", V},
    {211, "Isento ISSQN", V},      {212, "Não Incid. ISSQN", V}, {213, "Subst. ISSQN", V},
    {214, "Desc. ISSQN", V},       {215, "Acrésc. ISSQN", V},    {216, "Canc. ISSQN", V},
    {301, "Valor", V},             {302, "Alíquota", N},         {303, "Tipo", T},
};

// The trailing 2 sets casas, so an amount sent with four decimals, the last two of them zeros,
// shows with two. Fields without it keep the default of -1 and show as sent.
constexpr CampoListagem kTotalizadores[] = {
    {101, "Data", T},   {102, "Filial", T},   {103, "Nome Filial", T}, {104, "ECF", T},
    {105, "Marca", T},  {106, "Modelo", T},   {107, "Série", T},       {201, "Descrição", T},
    {202, "Entrada", V, 2}, {203, "Saída", V, 2},
};

constexpr CampoListagem kAliquotas[] = {
    {101, "Filial", T}, {102, "Nome Filial", T}, {103, "ECF", T},      {104, "Marca", T},
    {105, "Modelo", T}, {106, "Série", T},       {107, "Data", T},     {201, "ST", T},
    {202, "Alíquota", N}, {203, "Total Vendido", V},
};

// Quantity (204) is V so that it can be summed, but its rows may be in different units; the
// definition below therefore pairs it with the unit column, 203. The average unit price stays N,
// as adding averages would mean nothing.
constexpr CampoListagem kTotalVendas[] = {
    {101, "Data", T},         {102, "Filial", T},          {103, "Nome Filial", T},
    {104, "ECF", T},          {105, "Marca", T},           {106, "Modelo", T},
    {107, "Série", T},        {108, "Vendedor", T},        {109, "Nome Vendedor", T},
    {111, "Cliente", T},      {112, "CPF/CNPJ", T},        {201, "Código", T},
    {202, "Produto", T},      {203, "Un.", T},             {204, "Quant.", V},
    {205, "Unit. Médio", N},  {206, "Desconto", V},        {207, "Acréscimo", V},
    {208, "Valor Final", V},  {209, "Total", V},           {210, "Código ERP", T},
    {211, "Produto ERP", T},
};

// The 3xx, 4xx and 5xx codes also fall on the subordinate line, since its limit of 201 is a lower
// bound and not a range.
constexpr CampoListagem kPagamentos[] = {
    {101, "Filial", T},          {102, "Nome Filial", T},     {103, "ECF", T},
    {104, "Marca ECF", T},       {105, "Modelo ECF", T},      {106, "COO", N},
    {107, "CCF", N},             {108, "Emissão", T},         {109, "Hora", T},
    {110, "Movimento", T},       {111, "Situação", T},        {112, "Vendedor", T},
    {113, "Nome Vendedor", T},   {114, "Cliente", T},         {115, "Nome Cliente", T},
    {116, "Pessoa", T},          {117, "CPF/CNPJ", T},        {118, "Endereço", T},
    {119, "Cidade", T},          {120, "Tab. Produtos", T},   {121, "Nome Tab. Produtos", T},
    {122, "Tab. Serviços", T},   {123, "Nome Tab. Serviços", T}, {124, "Total a Pagar", V},
    {125, "Recebido", V},        {126, "Troco", V},           {127, "Desc. Especial", V},
    {128, "Desc. Condição", V},  {129, "Acrésc. Condição", V}, {130, "Total Itens", V},
    {131, "Desc. Itens", V},     {132, "Acrésc. Itens", V},   {133, "Origem", T},
    {201, "A Pagar", V},         {202, "Desc. Condição", V},  {203, "Acrésc. Condição", V},
    {204, "Total a Pagar", V},   {205, "Condição", T},        {206, "Nome Condição", T},
    {301, "Forma a Pagar", V},   {302, "Pago", V},            {303, "Tipo", T},
    {304, "Entrada", T},         {305, "Forma", T},           {306, "Descrição Forma", T},
    {402, "Aplicado", V},        {403, "Vencimento", T},      {404, "Parcela", N},
    {501, "Cheque Recebido", V}, {502, "Série", T},           {503, "Emissão Cheque", T},
    {504, "Venc. Cheque", T},    {505, "DDD", N},             {506, "Banco", T},
    {507, "Agência", T},         {508, "Conta", T},           {509, "Cheque", T},
    {510, "CPF/CNPJ Cheque", T}, {511, "Telefone", T},        {512, "Pessoa Cheque", T},
    {513, "Mensagem", T},        {514, "Titular", T},         {515, "Favorecido", T},
};

constexpr CampoListagem kTransacoesTef[] = {
    {101, "Movimento", T},    {102, "Emissão", T},      {103, "Hora", T},
    {104, "Total Cupom", V},  {105, "ECF", T},          {106, "Marca ECF", T},
    {107, "Modelo ECF", T},   {108, "Série", T},        {109, "Filial", T},
    {110, "Razão Social", T}, {111, "Nome Filial", T},  {112, "Vendedor", T},
    {113, "Nome Vendedor", T}, {114, "Cliente", T},     {115, "Nome Cliente", T},
    {201, "Forma", T},        {202, "Descrição Forma", T}, {203, "Totalizador", T},
    {301, "Valor", V},        {302, "Original", V},     {303, "Troco", V},
    {304, "Desconto", V},     {305, "Data Comprov.", T}, {306, "Hora Comprov.", T},
    {307, "Pré-datado", T},   {308, "Rede", T},         {309, "NSU", T},
    {310, "Autenticação", T}, {311, "Autorização", T},  {312, "Controle", T},
    {313, "Cartão", T},       {314, "Parcelas", N},     {315, "Transação", T},
    {316, "Financiamento", T}, {317, "Situação", T},
};

// The running "Grande Total" is N, while the amounts from 113 to 117 and the value per payment
// form are V.
constexpr CampoListagem kTrocas[] = {
    {101, "Filial", T},          {102, "Nome Filial", T},   {103, "ECF", T},
    {104, "Marca", T},           {105, "Modelo", T},        {106, "Série", T},
    {107, "Data", T},            {108, "Hora", T},          {109, "Operador Anterior", T},
    {110, "Operador Novo", T},   {111, "Grande Total", N},  {112, "COO", N},
    {113, "Venda Bruta", V},     {114, "Venda Líquida", V}, {115, "Suprimento", V},
    {116, "Sangria", V},         {117, "Troco", V},         {201, "Forma", T},
    {202, "Valor", V},
};

// Taking the array by reference lets the compiler deduce N_, so the stored count follows the table
// when a row is added or removed. Passing a plain pointer would not compile.
template <size_t N_>
constexpr DefinicaoListagem D(const char* codigo, const char* titulo, uint16_t subordinado,
                              const CampoListagem (&campos)[N_], uint16_t situacao = 0,
                              uint16_t troco = 0, uint16_t situacaoSubordinada = 0,
                              uint16_t quantidade = 0, uint16_t unidade = 0) {
    // The values fill DefinicaoListagem by position, so this order must match the order of its
    // members. Several neighbours are uint16_t, and swapping two of them would still compile.
    return {codigo,   titulo, subordinado,         campos,     N_,
            situacao, troco,  situacaoSubordinada, quantidade, unidade};
}

// The numbers after each table are field codes of that same table, and must be changed along with
// it. For CFE, 129 is the coupon's situation, 122 its change and 217 the item's situation. TVE has
// 0 as its third argument because it has no subordinate line, then three more zeros to reach the
// quantity and unit positions.
const DefinicaoListagem kDefinicoes[] = {
    D("CFE", "Cupons Fiscais Emitidos", 201, kCupons, 129, 122, 217),
    D("COO", "Log de COO - Contador de Ordem de Operação", 201, kLogCoo),
    D("MAP", "Mapa Resumo", 301, kMapas),
    D("TOT", "Totalizadores de Formas de Pagamento", 201, kTotalizadores),
    D("TAQ", "Totalizadores de Alíquotas", 201, kAliquotas),
    D("TVE", "Total de Vendas", 0, kTotalVendas, 0, 0, 0, 204, 203),
    D("PGT", "Pagamentos Efetuados por Cupom", 201, kPagamentos, 111, 126),
    D("TEF", "Transações TEF", 201, kTransacoesTef),
    D("TRO", "Trocas de Operador", 201, kTrocas),
};

}  // namespace

// Compares the text exactly, case included: "CFE" is found, while "cfe" or an empty code gives
// null. Callers must check for null before passing the result on to Campo by reference.
const DefinicaoListagem* Definicao(const std::string& codigo) {
    for (const DefinicaoListagem& d : kDefinicoes)
        if (codigo == d.codigo) return &d;
    return nullptr;
}

// Scans the report's own fields in order and returns the first match. No table uses code 0, so
// looking up a column the definition marks as absent gives null, as does a gap such as 111 in MAP.
const CampoListagem* Campo(const DefinicaoListagem& definicao, uint16_t codigo) {
    for (size_t i = 0; i < definicao.quantidade; ++i)
        if (definicao.campos[i].codigo == codigo) return &definicao.campos[i];
    return nullptr;
}

}  // namespace listagens
