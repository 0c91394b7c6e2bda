/*
 * Keeps the ERP's SQLite base: the schema in numbered steps, the opening that checks and upgrades
 * a base file, transactions, and prepared statements with their bindings. Abre takes a given path
 * or the configured one, has SQLite check a file the process has not met yet, reads its
 * user_version and runs the missing steps in one transaction. Base holds the connection and
 * Comando one statement on it, while ErroSqlite turns SQLite's result codes into Erro values. The
 * set of files already checked is shared by the whole process under a mutex.
 */
#include "simuladores/erp/BaseVelmo.h"

#include <mutex>
#include <set>
#include <tuple>

#include "plataforma/IdentidadeArquivo.h"
#include "plataforma/Registro.h"
#include "plataforma/SistemaArquivos.h"

namespace velmo_erp {

namespace {

// Milliseconds SQLite keeps retrying a locked base when the setting gives no other time.
constexpr uint32_t kEsperaPadraoMs = 5000;

// Money columns are counts of ten-thousandths; dates are "YYYY-MM-DD".
constexpr const char* kEsquema = R"SQL(
CREATE TABLE empresas (
    id INTEGER PRIMARY KEY, codigo TEXT NOT NULL UNIQUE, razao_social TEXT NOT NULL);
CREATE TABLE filiais (
    id INTEGER PRIMARY KEY, empresa_id INTEGER NOT NULL REFERENCES empresas(id),
    codigo TEXT NOT NULL, razao_social TEXT NOT NULL, nome_fantasia TEXT NOT NULL DEFAULT '',
    cnpj TEXT NOT NULL, inscricao_estadual TEXT NOT NULL DEFAULT '',
    inscricao_municipal TEXT NOT NULL DEFAULT '', endereco TEXT NOT NULL DEFAULT '',
    numero TEXT NOT NULL DEFAULT '', bairro TEXT NOT NULL DEFAULT '',
    cidade TEXT NOT NULL DEFAULT '', uf TEXT NOT NULL DEFAULT '', cep TEXT NOT NULL DEFAULT '',
    telefone TEXT NOT NULL DEFAULT '', email TEXT NOT NULL DEFAULT '',
    municipio_ibge INTEGER NOT NULL DEFAULT 0, aliquota_icms INTEGER NOT NULL DEFAULT 0,
    aliquota_iss INTEGER NOT NULL DEFAULT 0, logo BLOB);
CREATE TABLE vendedores (
    id INTEGER PRIMARY KEY, filial_id INTEGER NOT NULL REFERENCES filiais(id),
    codigo TEXT NOT NULL, nome TEXT NOT NULL);
CREATE TABLE usuarios (
    id INTEGER PRIMARY KEY, empresa_id INTEGER NOT NULL REFERENCES empresas(id),
    apelido TEXT NOT NULL, nome TEXT NOT NULL, senha TEXT NOT NULL,
    supervisor INTEGER NOT NULL DEFAULT 0, testar_enter INTEGER NOT NULL DEFAULT 0,
    excluido INTEGER NOT NULL DEFAULT 0, vendedor_id INTEGER REFERENCES vendedores(id),
    UNIQUE (empresa_id, apelido));
CREATE TABLE usuario_filiais (
    usuario_id INTEGER NOT NULL REFERENCES usuarios(id),
    filial_id INTEGER NOT NULL REFERENCES filiais(id), PRIMARY KEY (usuario_id, filial_id));
CREATE TABLE clientes (
    id INTEGER PRIMARY KEY, codigo TEXT NOT NULL UNIQUE, nome TEXT NOT NULL,
    cnpj_cpf TEXT NOT NULL, tipo_pessoa INTEGER NOT NULL, endereco TEXT NOT NULL DEFAULT '',
    bairro TEXT NOT NULL DEFAULT '', cidade TEXT NOT NULL DEFAULT '',
    uf TEXT NOT NULL DEFAULT '', cep TEXT NOT NULL DEFAULT '',
    inscricao_estadual TEXT NOT NULL DEFAULT '', fone TEXT NOT NULL DEFAULT '',
    email TEXT NOT NULL DEFAULT '', venda_bloqueada INTEGER NOT NULL DEFAULT 0);
CREATE TABLE formas_pagamento (
    id INTEGER PRIMARY KEY, codigo TEXT NOT NULL UNIQUE, descricao TEXT NOT NULL,
    totalizador_tef TEXT NOT NULL DEFAULT '', tipo_pagamento INTEGER NOT NULL,
    tipo_tef INTEGER NOT NULL DEFAULT 0, emitir_cnf_vinculado INTEGER NOT NULL DEFAULT 0,
    utilizar_no_ecf INTEGER NOT NULL DEFAULT 1);
CREATE TABLE condicoes_pagamento (
    id INTEGER PRIMARY KEY, codigo TEXT NOT NULL UNIQUE, nome TEXT NOT NULL,
    tipo_vista_prazo INTEGER NOT NULL);
CREATE TABLE condicao_parcelas (
    condicao_id INTEGER NOT NULL REFERENCES condicoes_pagamento(id), ordem INTEGER NOT NULL,
    percentual INTEGER NOT NULL, dias INTEGER NOT NULL, PRIMARY KEY (condicao_id, ordem));
CREATE TABLE mensagens (
    id INTEGER PRIMARY KEY, codigo TEXT NOT NULL UNIQUE, texto TEXT NOT NULL);
CREATE TABLE unidades (
    id INTEGER PRIMARY KEY, codigo TEXT NOT NULL UNIQUE, descricao TEXT NOT NULL,
    casas_decimais INTEGER NOT NULL DEFAULT 0, tipo TEXT NOT NULL DEFAULT 'P');
CREATE TABLE grades (id INTEGER PRIMARY KEY, excluido INTEGER NOT NULL DEFAULT 0);
CREATE TABLE grade_itens (
    grade_id INTEGER NOT NULL REFERENCES grades(id), item_id INTEGER NOT NULL,
    codigo TEXT NOT NULL, descricao TEXT NOT NULL, PRIMARY KEY (grade_id, item_id));
CREATE TABLE produtos (
    id INTEGER PRIMARY KEY, tipo TEXT NOT NULL CHECK (tipo IN ('P', 'S')),
    codigo TEXT NOT NULL UNIQUE, referencia TEXT NOT NULL DEFAULT '',
    codigo_barras TEXT NOT NULL DEFAULT '', nome TEXT NOT NULL,
    unidade_id INTEGER REFERENCES unidades(id), valor_unitario INTEGER NOT NULL,
    ncm TEXT NOT NULL DEFAULT '', servico_lei116 INTEGER NOT NULL DEFAULT 0,
    eh_kit INTEGER NOT NULL DEFAULT 0, inativo INTEGER NOT NULL DEFAULT 0,
    grade1 INTEGER NOT NULL DEFAULT 0, grade2 INTEGER NOT NULL DEFAULT 0,
    grade3 INTEGER NOT NULL DEFAULT 0, balanca INTEGER NOT NULL DEFAULT 0);
-- situacao: T taxed, F tax substitution, I exempt, N not taxed.
CREATE TABLE produto_icms (
    produto_id INTEGER NOT NULL REFERENCES produtos(id), uf TEXT NOT NULL,
    situacao TEXT NOT NULL CHECK (situacao IN ('T', 'F', 'I', 'N')), cst TEXT NOT NULL,
    aliquota INTEGER NOT NULL DEFAULT 0, aliquota_st INTEGER NOT NULL DEFAULT 0,
    reducao_bc INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (produto_id, uf));
CREATE TABLE produto_iss (
    produto_id INTEGER NOT NULL REFERENCES produtos(id), municipio_ibge INTEGER NOT NULL,
    aliquota INTEGER NOT NULL, PRIMARY KEY (produto_id, municipio_ibge));
CREATE TABLE produto_composicao (
    produto_id INTEGER NOT NULL REFERENCES produtos(id),
    componente_id INTEGER NOT NULL REFERENCES produtos(id), quantidade INTEGER NOT NULL,
    PRIMARY KEY (produto_id, componente_id));
CREATE TABLE produto_grades (
    produto_id INTEGER NOT NULL REFERENCES produtos(id), item1 INTEGER NOT NULL,
    item2 INTEGER NOT NULL DEFAULT 0, item3 INTEGER NOT NULL DEFAULT 0,
    referencia TEXT NOT NULL DEFAULT '', codigo_barras TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (produto_id, item1, item2, item3));
CREATE TABLE tabelas_preco (
    id INTEGER PRIMARY KEY, tipo TEXT NOT NULL CHECK (tipo IN ('P', 'S')),
    codigo TEXT NOT NULL UNIQUE, nome TEXT NOT NULL);
CREATE TABLE tabela_preco_itens (
    tabela_id INTEGER NOT NULL REFERENCES tabelas_preco(id),
    produto_id INTEGER NOT NULL REFERENCES produtos(id), item1 INTEGER NOT NULL DEFAULT 0,
    item2 INTEGER NOT NULL DEFAULT 0, item3 INTEGER NOT NULL DEFAULT 0,
    preco INTEGER NOT NULL, desconto_maximo INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (tabela_id, produto_id, item1, item2, item3));
CREATE TABLE saldos_estoque (
    filial_id INTEGER NOT NULL REFERENCES filiais(id),
    produto_id INTEGER NOT NULL REFERENCES produtos(id), item1 INTEGER NOT NULL DEFAULT 0,
    item2 INTEGER NOT NULL DEFAULT 0, item3 INTEGER NOT NULL DEFAULT 0,
    data TEXT NOT NULL, quantidade INTEGER NOT NULL, custo_unitario INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (filial_id, produto_id, item1, item2, item3, data));
CREATE TABLE emissores_ecf (
    id INTEGER PRIMARY KEY, filial_id INTEGER NOT NULL REFERENCES filiais(id),
    codigo TEXT NOT NULL, marca TEXT NOT NULL, modelo TEXT NOT NULL,
    numero_serie TEXT NOT NULL UNIQUE, numero_caixa INTEGER NOT NULL);
-- tipo: 'T' ICMS, 'S' ISS.
CREATE TABLE emissor_aliquotas (
    emissor_id INTEGER NOT NULL REFERENCES emissores_ecf(id), ordem INTEGER NOT NULL,
    codigo TEXT NOT NULL, aliquota INTEGER NOT NULL, tipo TEXT NOT NULL,
    PRIMARY KEY (emissor_id, ordem));
-- What the system handed over: kind 'C' coupons, 'M' daily summaries,
-- 'D' pre-sale or DAV, 'N' invoice requests.
CREATE TABLE integracoes (
    id INTEGER PRIMARY KEY, empresa_id INTEGER NOT NULL REFERENCES empresas(id),
    tipo TEXT NOT NULL, quantidade INTEGER NOT NULL, referencia TEXT NOT NULL DEFAULT '');
CREATE TABLE arquivos_gerados (
    id INTEGER PRIMARY KEY, empresa_id INTEGER NOT NULL REFERENCES empresas(id),
    tipo TEXT NOT NULL, nome TEXT NOT NULL UNIQUE);
CREATE TABLE relatorio_linhas (
    id INTEGER PRIMARY KEY, sessao INTEGER NOT NULL, tipo TEXT NOT NULL, texto TEXT NOT NULL);
-- The documents of each hand-over, with the identity the system gave them.
CREATE TABLE integracao_documentos (
    id INTEGER PRIMARY KEY, integracao_id INTEGER NOT NULL REFERENCES integracoes(id),
    tipo TEXT NOT NULL, posicao_velmo INTEGER NOT NULL, operacao_velmo INTEGER NOT NULL,
    mes_ano_velmo INTEGER NOT NULL, chave INTEGER NOT NULL, chave_integracao INTEGER NOT NULL,
    numero INTEGER NOT NULL, filhos INTEGER NOT NULL, detalhe TEXT NOT NULL DEFAULT '');
-- How the ERP answers an entry point ('C' coupons, 'M' daily summaries,
-- 'D' pre-sale or DAV, 'N' invoice): refusal, the answer bytes it sets
-- (NULL leaves one as sent) and one error entry's text.
CREATE TABLE respostas_integracao (
    entrada TEXT PRIMARY KEY, recusa INTEGER NOT NULL DEFAULT 0, resposta1 INTEGER,
    resposta2 INTEGER, resposta3 INTEGER, resposta4 INTEGER, erro TEXT);
)SQL";

// Version 2: stock places, lots and their balances. A volume or FCI control
// of 0 means none; a lot's supplier is a client record.
constexpr const char* kEsquemaLotes = R"SQL(
CREATE TABLE locais_estoque (
    id INTEGER PRIMARY KEY, filial_id INTEGER NOT NULL REFERENCES filiais(id),
    codigo TEXT NOT NULL, nome TEXT NOT NULL);
CREATE TABLE volumes (id INTEGER PRIMARY KEY, nome TEXT NOT NULL);
CREATE TABLE controles_fci (
    id INTEGER PRIMARY KEY, numero TEXT NOT NULL, conteudo_importado INTEGER NOT NULL DEFAULT 0);
CREATE TABLE lotes (
    id INTEGER PRIMARY KEY, produto_id INTEGER NOT NULL REFERENCES produtos(id),
    fornecedor_id INTEGER REFERENCES clientes(id), numero TEXT NOT NULL,
    data_fabricacao TEXT NOT NULL DEFAULT '', data_validade TEXT NOT NULL DEFAULT '',
    data_entrada TEXT NOT NULL DEFAULT '', numero_dias INTEGER NOT NULL DEFAULT 0,
    tipo_producao INTEGER NOT NULL DEFAULT 0);
CREATE TABLE saldos_lote (
    filial_id INTEGER NOT NULL REFERENCES filiais(id),
    produto_id INTEGER NOT NULL REFERENCES produtos(id), item1 INTEGER NOT NULL DEFAULT 0,
    item2 INTEGER NOT NULL DEFAULT 0, item3 INTEGER NOT NULL DEFAULT 0,
    local_id INTEGER NOT NULL REFERENCES locais_estoque(id),
    lote_id INTEGER NOT NULL REFERENCES lotes(id), volume_id INTEGER NOT NULL DEFAULT 0,
    fci_id INTEGER NOT NULL DEFAULT 0, quantidade INTEGER NOT NULL,
    custo_unitario INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (filial_id, produto_id, item1, item2, item3, local_id, lote_id, volume_id));
)SQL";

// Version 3: the branch's CFOPs for sales to consumers inside the state,
// which every coupon item takes from its branch, and the card modules each
// printer's till may use (bits of the payment forms' TEF kind).
constexpr const char* kEsquemaCFOP = R"SQL(
ALTER TABLE emissores_ecf ADD COLUMN flags_tef INTEGER NOT NULL DEFAULT 0;
ALTER TABLE filiais ADD COLUMN cfop_produto TEXT NOT NULL DEFAULT '5101';
ALTER TABLE filiais ADD COLUMN cfop_mercadoria TEXT NOT NULL DEFAULT '5102';
ALTER TABLE filiais ADD COLUMN cfop_st TEXT NOT NULL DEFAULT '5405';
ALTER TABLE filiais ADD COLUMN cfop_servico TEXT NOT NULL DEFAULT '5933';
)SQL";

// Version 4: brands and models (tipo 1 brand, 2 model), equipment with its
// brand and model (0: none), product categories.
constexpr const char* kEsquemaEquipamentos = R"SQL(
CREATE TABLE marcas_modelos (
    id INTEGER PRIMARY KEY, tipo INTEGER NOT NULL CHECK (tipo IN (1, 2)),
    codigo TEXT NOT NULL, descricao TEXT NOT NULL);
CREATE TABLE equipamentos (
    id INTEGER PRIMARY KEY, codigo TEXT NOT NULL, descricao TEXT NOT NULL,
    marca_id INTEGER NOT NULL DEFAULT 0, modelo_id INTEGER NOT NULL DEFAULT 0);
CREATE TABLE categorias (
    id INTEGER PRIMARY KEY, codigo TEXT NOT NULL, descricao TEXT NOT NULL);
)SQL";

// Version 5: a condition's discount or surcharge (tipo_desc_acresc 1
// discount, 2 surcharge; tipo_acrescimo 1 percentage, 2 interest; tipo_juros
// 1 simple, 2 compound; the percentage in ten-thousandths; abater_entrada:
// the surcharge leaves the down payment out).
constexpr const char* kEsquemaAcrescimo = R"SQL(
ALTER TABLE condicoes_pagamento ADD COLUMN tipo_desc_acresc INTEGER NOT NULL DEFAULT 0;
ALTER TABLE condicoes_pagamento ADD COLUMN percentual_desc_acresc INTEGER NOT NULL DEFAULT 0;
ALTER TABLE condicoes_pagamento ADD COLUMN tipo_acrescimo INTEGER NOT NULL DEFAULT 0;
ALTER TABLE condicoes_pagamento ADD COLUMN tipo_juros INTEGER NOT NULL DEFAULT 0;
ALTER TABLE condicoes_pagamento ADD COLUMN abater_entrada INTEGER NOT NULL DEFAULT 0;
)SQL";

// Version 6: the report generator's definitions: per report code whether it
// uses subordinate lines and how it shows the filters, and its chosen fields
// in order.
constexpr const char* kEsquemaRelatorios = R"SQL(
CREATE TABLE IF NOT EXISTS relatorio_definicoes (
    codigo TEXT PRIMARY KEY, linha_subordinada INTEGER NOT NULL DEFAULT 1,
    demonstrar_filtros INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS relatorio_campos (
    codigo TEXT NOT NULL REFERENCES relatorio_definicoes(codigo), ordem INTEGER NOT NULL,
    campo INTEGER NOT NULL, PRIMARY KEY (codigo, ordem));
)SQL";

// Version 7: the fiscal data of the tax-authority files. Invoices (situacao
// 'N' valid, 'C' cancelled, 'I' number not used, 'D' denied) with their items
// (goods or services by the product's kind) and bills; natures of operation
// (filial_id 0: every branch); the branch's Ato COTEPE data, accountants and
// substitute taxpayers; a payment form's card administrator (a client, 0 for
// none) and account kind (1 credit, 2 debit); a product's EFD item type; a
// client's municipality code, number and complement.
constexpr const char* kEsquemaFiscal = R"SQL(
ALTER TABLE clientes ADD COLUMN municipio_ibge INTEGER NOT NULL DEFAULT 0;
ALTER TABLE clientes ADD COLUMN numero INTEGER NOT NULL DEFAULT 0;
ALTER TABLE clientes ADD COLUMN complemento TEXT NOT NULL DEFAULT '';
ALTER TABLE formas_pagamento ADD COLUMN administradora_id INTEGER NOT NULL DEFAULT 0;
ALTER TABLE formas_pagamento ADD COLUMN tipo_conta INTEGER NOT NULL DEFAULT 0;
ALTER TABLE produtos ADD COLUMN tipo_item_efd INTEGER NOT NULL DEFAULT 0;
ALTER TABLE filiais ADD COLUMN inscricao_suframa TEXT NOT NULL DEFAULT '';
ALTER TABLE filiais ADD COLUMN codigo_icms TEXT NOT NULL DEFAULT '';
ALTER TABLE filiais ADD COLUMN codigo_issqn TEXT NOT NULL DEFAULT '';
CREATE TABLE IF NOT EXISTS contabilistas (
    id INTEGER PRIMARY KEY, filial_id INTEGER NOT NULL REFERENCES filiais(id),
    nome TEXT NOT NULL, cpf TEXT NOT NULL DEFAULT '', cnpj TEXT NOT NULL DEFAULT '',
    crc TEXT NOT NULL DEFAULT '', cep TEXT NOT NULL DEFAULT '', endereco TEXT NOT NULL DEFAULT '',
    numero TEXT NOT NULL DEFAULT '', complemento TEXT NOT NULL DEFAULT '',
    bairro TEXT NOT NULL DEFAULT '', cidade TEXT NOT NULL DEFAULT '', uf TEXT NOT NULL DEFAULT '',
    telefone TEXT NOT NULL DEFAULT '', fax TEXT NOT NULL DEFAULT '',
    email TEXT NOT NULL DEFAULT '', municipio_ibge INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS contribuintes_substitutos (
    id INTEGER PRIMARY KEY, filial_id INTEGER NOT NULL REFERENCES filiais(id),
    uf TEXT NOT NULL, inscricao_estadual TEXT NOT NULL, data_inclusao TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS naturezas (
    id INTEGER PRIMARY KEY, filial_id INTEGER NOT NULL DEFAULT 0, classificacao TEXT NOT NULL,
    nome TEXT NOT NULL, cfop TEXT NOT NULL, descricao_legal TEXT NOT NULL DEFAULT '',
    cfps TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS notas_fiscais (
    id INTEGER PRIMARY KEY, filial_id INTEGER NOT NULL REFERENCES filiais(id),
    cliente_id INTEGER NOT NULL DEFAULT 0, numero INTEGER NOT NULL, serie TEXT NOT NULL DEFAULT '',
    modelo TEXT NOT NULL DEFAULT '', chave_nfe TEXT NOT NULL DEFAULT '',
    protocolo TEXT NOT NULL DEFAULT '', data_emissao TEXT NOT NULL,
    data_saida TEXT NOT NULL DEFAULT '',
    situacao TEXT NOT NULL DEFAULT 'N' CHECK (situacao IN ('N', 'C', 'I', 'D')),
    classificacao_cfop TEXT NOT NULL DEFAULT '', situacao_servico TEXT NOT NULL DEFAULT '',
    mensagens TEXT NOT NULL DEFAULT '', indicador_pagamento INTEGER NOT NULL DEFAULT 0,
    quem_transporta INTEGER NOT NULL DEFAULT 0, eh_nfe INTEGER NOT NULL DEFAULT 0,
    eh_nfse INTEGER NOT NULL DEFAULT 0, valor_frete INTEGER NOT NULL DEFAULT 0,
    valor_seguro INTEGER NOT NULL DEFAULT 0, valor_despesas INTEGER NOT NULL DEFAULT 0,
    valor_desconto INTEGER NOT NULL DEFAULT 0, valor_bc_iss_retido INTEGER NOT NULL DEFAULT 0,
    valor_iss_retido INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS nota_itens (
    nota_id INTEGER NOT NULL REFERENCES notas_fiscais(id), ordem INTEGER NOT NULL,
    produto_id INTEGER NOT NULL REFERENCES produtos(id), item1 INTEGER NOT NULL DEFAULT 0,
    item2 INTEGER NOT NULL DEFAULT 0, item3 INTEGER NOT NULL DEFAULT 0,
    cfop TEXT NOT NULL DEFAULT '', cst TEXT NOT NULL DEFAULT '',
    cst_pis INTEGER NOT NULL DEFAULT 0, cst_cofins INTEGER NOT NULL DEFAULT 0,
    quantidade INTEGER NOT NULL, valor_unitario INTEGER NOT NULL,
    desconto_unitario INTEGER NOT NULL DEFAULT 0, bc_icms INTEGER NOT NULL DEFAULT 0,
    aliquota_icms INTEGER NOT NULL DEFAULT 0, valor_icms INTEGER NOT NULL DEFAULT 0,
    reducao_bc_icms INTEGER NOT NULL DEFAULT 0, bc_icms_st INTEGER NOT NULL DEFAULT 0,
    aliquota_icms_st INTEGER NOT NULL DEFAULT 0, valor_icms_st INTEGER NOT NULL DEFAULT 0,
    bc_ipi INTEGER NOT NULL DEFAULT 0, aliquota_ipi INTEGER NOT NULL DEFAULT 0,
    valor_ipi INTEGER NOT NULL DEFAULT 0, codigo_ipi TEXT NOT NULL DEFAULT '',
    bc_pis INTEGER NOT NULL DEFAULT 0, aliquota_pis INTEGER NOT NULL DEFAULT 0,
    valor_pis INTEGER NOT NULL DEFAULT 0, bc_cofins INTEGER NOT NULL DEFAULT 0,
    aliquota_cofins INTEGER NOT NULL DEFAULT 0, valor_cofins INTEGER NOT NULL DEFAULT 0,
    bc_iss INTEGER NOT NULL DEFAULT 0, aliquota_iss INTEGER NOT NULL DEFAULT 0,
    valor_iss INTEGER NOT NULL DEFAULT 0, iss_retido INTEGER NOT NULL DEFAULT 0,
    codigo_iss TEXT NOT NULL DEFAULT '', complemento TEXT NOT NULL DEFAULT '',
    indicador_movimentacao INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (nota_id, ordem));
CREATE TABLE IF NOT EXISTS nota_faturas (
    nota_id INTEGER NOT NULL REFERENCES notas_fiscais(id), ordem INTEGER NOT NULL,
    vencimento TEXT NOT NULL, forma_id INTEGER NOT NULL DEFAULT 0, valor INTEGER NOT NULL,
    PRIMARY KEY (nota_id, ordem));
)SQL";

// Version 8: a client's credit limit (value and validity date) and its open
// titles (bills): branch, payment form (0 none), document number, issue and
// due dates, value. The value still available is the limit less the open
// titles.
constexpr const char* kEsquemaTitulos = R"SQL(
CREATE TABLE IF NOT EXISTS limites_credito (
    cliente_id INTEGER PRIMARY KEY REFERENCES clientes(id), valor INTEGER NOT NULL,
    validade TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS titulos_abertos (
    id INTEGER PRIMARY KEY, cliente_id INTEGER NOT NULL REFERENCES clientes(id),
    filial_id INTEGER NOT NULL REFERENCES filiais(id), forma_id INTEGER NOT NULL DEFAULT 0,
    numero_documento TEXT NOT NULL, data_emissao TEXT NOT NULL, data_vencimento TEXT NOT NULL,
    valor INTEGER NOT NULL);
)SQL";

// Version 11: what the ERP keeps of an NF-e it issued for a coupon: the
// integration it answers (position, ERP month, operation), the emission
// mode, the DANFE as PDF bytes, and the NF-e status messages.
constexpr const char* kEsquemaNotaNFe = R"SQL(
CREATE TABLE IF NOT EXISTS nota_nfe (
    nota_id INTEGER PRIMARY KEY REFERENCES notas_fiscais(id),
    posicao_velmo INTEGER NOT NULL, mes_ano_velmo INTEGER NOT NULL,
    operacao_velmo INTEGER NOT NULL, tipo_emissao INTEGER NOT NULL DEFAULT 1,
    danfe BLOB NOT NULL);
CREATE INDEX IF NOT EXISTS nota_nfe_integracao
    ON nota_nfe (posicao_velmo, mes_ano_velmo, operacao_velmo);
CREATE TABLE IF NOT EXISTS nota_mensagens_nfe (
    nota_id INTEGER NOT NULL REFERENCES notas_fiscais(id), ordem INTEGER NOT NULL,
    data TEXT NOT NULL, hora INTEGER NOT NULL DEFAULT 0, status INTEGER NOT NULL,
    descricao TEXT NOT NULL DEFAULT '', comentario TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (nota_id, ordem));
)SQL";

// Version 9: a product's category (0: none), the first of the three an ERP
// product may carry; the product export filters by it.
constexpr const char* kEsquemaCategoriaProduto = R"SQL(
ALTER TABLE produtos ADD COLUMN categoria_id INTEGER NOT NULL DEFAULT 0;
)SQL";

// Version 9's step, also on a base that has the column already (a base
// marked older by hand keeps it): SQLite has no ADD COLUMN IF NOT EXISTS.
bool AdicionaCategoriaProduto(sqlite3* db) {
    sqlite3_stmt* consulta = nullptr;
    // A failed prepare leaves the pointer null, so this exit has no statement to finalise.
    if (sqlite3_prepare_v2(db,
                           "SELECT 1 FROM pragma_table_info('produtos') WHERE name = "
                           "'categoria_id'",
                           -1, &consulta, nullptr) != SQLITE_OK)
        return false;
    // The result is kept aside so that the statement can be finalised first: its read of the base
    // is over by the time the ALTER TABLE below runs.
    const int rc = sqlite3_step(consulta);
    sqlite3_finalize(consulta);
    if (rc == SQLITE_ROW) return true;
    // SQLITE_DONE is the one answer that proves the column missing. Any other code, such as
    // SQLITE_BUSY, means the question was not answered, and the step fails instead of trying an
    // ALTER TABLE that a column already there would refuse.
    return rc == SQLITE_DONE &&
           sqlite3_exec(db, kEsquemaCategoriaProduto, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Writes the schema version into the database header. The header takes part in transactions like
// the tables do, so a rollback also takes the new number back, and a base never carries the number
// of an upgrade that was undone.
bool MarcaVersao(sqlite3* db) {
    const std::string versao = "PRAGMA user_version = " + std::to_string(kVersaoEsquema);
    return sqlite3_exec(db, versao.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The fallback applies only to an absent setting. A stored 0 is kept, and it makes SQLite give up
// on a locked base at once, without a wait.
uint32_t EsperaMs() {
    return Registro::LeNumero(Colmeia::Maquina, kChaveVelmo, "TempoEsperaBase")
        .value_or(kEsperaPadraoMs);
}

}  // namespace

// Gives the user's text for an error as a pointer to a literal: it stays valid for the whole run
// and must not be freed. The switch has no default, which lets a compiler point out an enumerator
// added without a text.
const char* TextoErro(Erro erro) {
    switch (erro) {
        case ERRO_NENHUM:
            return "";
        case ERRO_SESSAO:
            return "Sessão de integração inválida ou encerrada.";
        case ERRO_EMPRESA:
            return "Empresa não cadastrada no ERP.";
        case ERRO_FILIAL:
            return "Filial não cadastrada no ERP.";
        case ERRO_CLIENTE:
            return "Cliente não cadastrado no ERP.";
        case ERRO_PRODUTO:
            return "Produto ou serviço não cadastrado no ERP.";
        case ERRO_CHAVE:
            return "Registro não encontrado no ERP.";
        case ERRO_TEXTO_LONGO:
            return "Texto maior que o campo permite.";
        case ERRO_REGISTRO_NULO:
            return "Registro não informado.";
        case ERRO_QUANTIDADE:
            return "Quantidade de registros acima do limite.";
        case ERRO_BASE_AUSENTE:
            return "Base de dados do ERP não encontrada.";
        case ERRO_BASE_OCUPADA:
            return "Base de dados do ERP em uso por outro processo.";
        case ERRO_BASE_DANIFICADA:
            return "Base de dados do ERP danificada.";
        case ERRO_BASE_VERSAO:
            return "Versão da base de dados do ERP desconhecida.";
        case ERRO_LOGIN:
            return "Usuário ou senha inválidos.";
        case ERRO_DATA:
            return "Data fora do intervalo aceito pelo ERP.";
        case ERRO_GRAVACAO:
            return "Falha ao gravar na base de dados do ERP.";
        case ERRO_ARQUIVO:
            return "Falha ao gravar o arquivo gerado pelo ERP.";
        case ERRO_GERADOR_ORDEM:
            return "Chamada ao gerador de relatórios fora de ordem.";
        case ERRO_EFD_NAO_OFERECIDO:
            return "O ERP não gera o arquivo da EFD ICMS/IPI (Ato COTEPE/ICMS 09/08): gere-o pelo "
                   "menu fiscal, em Vendas do Período.";
    }
    // Reached only by a value that has no case above; it reads the same as ERRO_NENHUM, so an
    // empty text alone does not prove success.
    return "";
}

// Maps an error number to a 32-bit result by its distance from 91000: a code of 91003 gives
// 0x80041000 + 3 = 0x80041003. The sum is done unsigned because the constant does not fit a
// positive int32_t; with the high bit set, the value returned for such a code is negative.
int32_t ResultadoErro(Erro erro) {
    return static_cast<int32_t>(0x80041000u + (static_cast<uint32_t>(erro) - 91000u));
}

// The setting is read again on each call, so a changed path takes effect at the next opening
// without a restart. An empty setting counts as absent and falls back to a file below the
// registry's own folder.
std::string CaminhoBase() {
    auto valor = Registro::LeTexto(Colmeia::Maquina, kChaveVelmo, "BaseDados");
    if (valor && !valor->empty()) return *valor;
    return Registro::Pasta() + "/erp/velmo.db";
}

// Follows the same rule as CaminhoBase with its own setting. It only composes the path: whether
// the folder exists is for the caller to find out.
std::string PastaArquivosGerados() {
    auto valor = Registro::LeTexto(Colmeia::Maquina, kChaveVelmo, "PastaArquivos");
    if (valor && !valor->empty()) return *valor;
    return Registro::Pasta() + "/erp/arquivos";
}

// Builds the newest schema by running the first version and then the same steps an upgrade runs,
// so a new base and an upgraded one end with the same tables. The order matters: later steps alter
// tables that earlier ones create. No transaction is begun here, so a caller who wants all or
// nothing must have one open. The version is marked last: a new base left half built still reads
// version 0, which Abre refuses.
bool CriaEsquema(sqlite3* db) {
    return sqlite3_exec(db, kEsquema, nullptr, nullptr, nullptr) == SQLITE_OK &&
           sqlite3_exec(db, kEsquemaLotes, nullptr, nullptr, nullptr) == SQLITE_OK &&
           sqlite3_exec(db, kEsquemaCFOP, nullptr, nullptr, nullptr) == SQLITE_OK &&
           sqlite3_exec(db, kEsquemaEquipamentos, nullptr, nullptr, nullptr) == SQLITE_OK &&
           sqlite3_exec(db, kEsquemaAcrescimo, nullptr, nullptr, nullptr) == SQLITE_OK &&
           sqlite3_exec(db, kEsquemaRelatorios, nullptr, nullptr, nullptr) == SQLITE_OK &&
           sqlite3_exec(db, kEsquemaFiscal, nullptr, nullptr, nullptr) == SQLITE_OK &&
           sqlite3_exec(db, kEsquemaTitulos, nullptr, nullptr, nullptr) == SQLITE_OK &&
           AdicionaCategoriaProduto(db) &&
           sqlite3_exec(db, kEsquemaNotaNFe, nullptr, nullptr, nullptr) == SQLITE_OK &&
           MarcaVersao(db);
}

namespace {

// The base files this process has checked whole, by name and file: every
// call opens its base, and a check reads the whole file. A file put in
// another's place is a new file, checked again.
using BaseConferida = std::tuple<std::string, uint64_t, uint64_t>;
// Guards g_conferidas. It is held for the lookup and for the insertion, not during the check
// between them, so one long check does not hold up openings of other files.
std::mutex g_travaConferidas;
// Entries stay for the life of the process. A file rewritten in place keeps its device and inode,
// and so still counts as checked; later damage shows up as SQLITE_CORRUPT from the statement that
// meets it.
std::set<BaseConferida> g_conferidas;

}  // namespace

// Reduces SQLite's many codes to the few errors callers tell apart. It is meant for codes already
// known to be failures: it has no case for success, and even SQLITE_DONE, where a row was
// expected, comes out as ERRO_GRAVACAO.
Erro ErroSqlite(int resultado) {
    // Connections here report extended codes, which keep the primary code in the low byte.
    // SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xFF is 5, SQLITE_BUSY. Without the mask the extended
    // forms would all fall to the default.
    switch (resultado & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return ERRO_BASE_OCUPADA;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return ERRO_BASE_DANIFICADA;
        case SQLITE_CANTOPEN:
            return ERRO_BASE_AUSENTE;
        default:
            return ERRO_GRAVACAO;
    }
}

// A transaction left open is rolled back, so work counts only after Confirma succeeded. This also
// releases the connection of an Abre that stopped halfway: its early returns leave m_db set and
// rely on this destructor.
Base::~Base() {
    if (m_db == nullptr) return;
    Desfaz();
    // The v2 form accepts statements that are still unfinalised and delays the real close until
    // the last one goes, so a Comando that outlives its Base does not keep the close from
    // happening.
    sqlite3_close_v2(m_db);
}

// Opens the base and leaves it at the current schema version, or returns the reason it could not.
// Use it once per object, since the new handle is stored in m_db without closing an earlier one.
// After an error the object should only be destroyed, because the handle may be open with the
// later steps not done. The connection is opened without SQLite's own mutex, so one Base must not
// be used by two threads at the same time.
Erro Base::Abre(const std::string& caminho) {
    const std::string arquivo = caminho.empty() ? CaminhoBase() : caminho;
    if (!sistemaarquivos::ArquivoComum(arquivo)) return ERRO_BASE_AUSENTE;
    // Before the opening: a file put in its place after it is checked anew.
    const IdentidadeArquivo identidade = LeIdentidadeArquivo(arquivo);
    // No SQLITE_OPEN_CREATE: a missing file is an error, never a new base.
    int rc = sqlite3_open_v2(arquivo.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    // SQLite usually hands back a handle even when the opening fails; it stays in m_db for the
    // destructor to close.
    if (rc != SQLITE_OK) return ErroSqlite(rc);
    sqlite3_extended_result_codes(m_db, 1);
    // Set before the first statement, so that the check, the version query and the upgrade's BEGIN
    // all wait for another process's lock.
    sqlite3_busy_timeout(m_db, static_cast<int>(EsperaMs()));
    const BaseConferida conferida{arquivo, identidade.dispositivo, identidade.inode};
    bool jaConferida = false;
    {
        std::lock_guard<std::mutex> trava(g_travaConferidas);
        // A negative size marks an identity that cannot be relied on. Such a file is neither
        // looked up nor remembered, so it is checked at every opening.
        jaConferida = identidade.tamanho >= 0 && g_conferidas.count(conferida) != 0;
    }
    if (!jaConferida) {
        // SQLite opens files lazily, so this is often the first real read: a file that is no
        // database is found here with SQLITE_NOTADB, not at the opening above. The errcode is
        // asked of the connection because a statement that failed to prepare has no code of its
        // own to give.
        Comando check(m_db, "PRAGMA quick_check");
        if (!check.Valido()) return ErroSqlite(sqlite3_errcode(m_db));
        rc = check.Passo();
        if (rc != SQLITE_ROW) return ErroSqlite(rc);
        // A sound base gives a single row reading "ok"; otherwise the rows describe the problems,
        // and the first one is enough to refuse the file.
        if (check.Texto(0) != "ok") return ERRO_BASE_DANIFICADA;
        // Only a file that passed is remembered. Two threads may have checked the same file side
        // by side; the second insertion then changes nothing.
        std::lock_guard<std::mutex> trava(g_travaConferidas);
        if (identidade.tamanho >= 0) g_conferidas.insert(conferida);
    }
    int64_t lida = 0;
    {
        // The inner block finalises this statement at its end. A query stepped to a row and left
        // there would keep its read open into the upgrade's transaction.
        Comando versao(m_db, "PRAGMA user_version");
        rc = versao.Passo();
        if (rc != SQLITE_ROW) return ErroSqlite(rc);
        lida = versao.Inteiro(0);
    }
    // Version 0 is what SQLite reports for a file nobody marked, so it is not taken for an old
    // base: it goes to the refusal below together with versions newer than this program knows.
    if (lida >= 1 && lida < kVersaoEsquema) {
        // An older base gains what later versions added, all at once.
        if (const Erro e = Inicia(); e != ERRO_NENHUM) return e;
        // Each pair skips its step when the base already has it, and the first failure stops the
        // chain. A base marked 8 skips everything up to the open titles, gets the category column
        // and the NF-e tables, and is then marked current. Version 10 has no step here, so bases
        // marked 9 and 10 both need just the NF-e tables. A new step goes before MarcaVersao,
        // tested against the version before its own, and must also be added to CriaEsquema.
        const bool ok =
            (lida > 1 ||
             sqlite3_exec(m_db, kEsquemaLotes, nullptr, nullptr, nullptr) == SQLITE_OK) &&
            (lida > 2 ||
             sqlite3_exec(m_db, kEsquemaCFOP, nullptr, nullptr, nullptr) == SQLITE_OK) &&
            (lida > 3 ||
             sqlite3_exec(m_db, kEsquemaEquipamentos, nullptr, nullptr, nullptr) == SQLITE_OK) &&
            (lida > 4 ||
             sqlite3_exec(m_db, kEsquemaAcrescimo, nullptr, nullptr, nullptr) == SQLITE_OK) &&
            (lida > 5 ||
             sqlite3_exec(m_db, kEsquemaRelatorios, nullptr, nullptr, nullptr) == SQLITE_OK) &&
            (lida > 6 ||
             sqlite3_exec(m_db, kEsquemaFiscal, nullptr, nullptr, nullptr) == SQLITE_OK) &&
            (lida > 7 ||
             sqlite3_exec(m_db, kEsquemaTitulos, nullptr, nullptr, nullptr) == SQLITE_OK) &&
            (lida > 8 || AdicionaCategoriaProduto(m_db)) &&
            (lida > 10 ||
             sqlite3_exec(m_db, kEsquemaNotaNFe, nullptr, nullptr, nullptr) == SQLITE_OK) &&
            MarcaVersao(m_db);
        // The rollback matters because most steps hold several statements and ALTER TABLE ADD
        // COLUMN cannot be repeated: columns left behind by a failed try would make the next
        // upgrade fail as duplicates.
        if (!ok) {
            Desfaz();
            return ERRO_GRAVACAO;
        }
        if (const Erro e = Confirma(); e != ERRO_NENHUM) return e;
    } else if (lida != kVersaoEsquema) {
        return ERRO_BASE_VERSAO;
    }
    // SQLite keeps this setting per connection, so it is made at every opening, and ignores it
    // inside a transaction, so it has to follow the commit above. The upgrade itself therefore
    // runs before this line has turned the checks on.
    sqlite3_exec(m_db, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
    return ERRO_NENHUM;
}

// Begins a transaction that must end in Confirma or Desfaz. SQLite does not nest transactions, so
// a second call while one is open fails and leaves the first one running.
Erro Base::Inicia() {
    // IMMEDIATE takes the write lock now. A plain BEGIN would take it at the first write, and a
    // busy base would then be noticed in the middle of the work instead of before it.
    const int rc = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return ErroSqlite(rc);
    m_emTransacao = true;
    return ERRO_NENHUM;
}

// Ends the transaction either way: when the commit fails, for instance on a busy base, the changes
// are rolled back. A caller therefore need not call Desfaz after an error from here, and must
// start again from Inicia to retry.
Erro Base::Confirma() {
    const int rc = sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        // The code to report was saved in rc beforehand, so the rollback cannot replace the reason
        // for the failure.
        Desfaz();
        return ErroSqlite(rc);
    }
    m_emTransacao = false;
    return ERRO_NENHUM;
}

// Does nothing without an open transaction, which lets the destructor and the error paths call it
// freely.
void Base::Desfaz() {
    if (!m_emTransacao) return;
    // The result is ignored on purpose: some errors make SQLite roll back by itself, and ROLLBACK
    // then merely complains that no transaction is active.
    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    m_emTransacao = false;
}

// Prepares one SQL statement. A failure is not reported here but leaves m_stmt null: bindings are
// then skipped and Passo answers SQLITE_ERROR, so a chain of calls can be written without tests
// and judged at its end.
Comando::Comando(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
}

// Finalising a null statement is harmless, so a failed prepare needs no test here.
Comando::~Comando() { sqlite3_finalize(m_stmt); }

// Parameters count from 1, while the columns read by Inteiro, Texto and Bytes count from 0. The
// bind's own result is not passed on, so a wrong index shows only as a parameter left NULL.
// Returning the object allows several bindings in one expression.
Comando& Comando::Liga(int indice, int64_t valor) {
    if (m_stmt != nullptr) sqlite3_bind_int64(m_stmt, indice, valor);
    return *this;
}

// Binds text by its length, so the view needs no closing zero. A view whose data() is null, such
// as a default one, binds NULL and not an empty text, which a NOT NULL column refuses.
Comando& Comando::Liga(int indice, std::string_view texto) {
    if (m_stmt != nullptr) {
        // SQLITE_TRANSIENT makes SQLite copy the characters during the call, so a view of a
        // temporary string may be gone before Passo runs.
        sqlite3_bind_text(m_stmt, indice, texto.data(), static_cast<int>(texto.size()),
                          SQLITE_TRANSIENT);
    }
    return *this;
}

// Takes the same private copy as the text form. A null pointer binds NULL whatever the size; an
// empty blob needs a non-null pointer with size 0.
Comando& Comando::LigaBytes(int indice, const void* bytes, int tamanho) {
    if (m_stmt != nullptr) sqlite3_bind_blob(m_stmt, indice, bytes, tamanho, SQLITE_TRANSIENT);
    return *this;
}

// Makes a statement ready for another round without preparing it again. The reset must come before
// new bindings, because SQLite refuses to bind to a statement that is still being stepped. A reset
// alone keeps the old values; clearing them turns a parameter forgotten in the next round into
// NULL instead of the last round's value.
Comando& Comando::Reinicia() {
    if (m_stmt != nullptr) {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
    return *this;
}

// Advances one row and returns SQLite's raw code: SQLITE_ROW while there is a row to read,
// SQLITE_DONE at the end, anything else a failure that ErroSqlite can translate.
int Comando::Passo() { return m_stmt == nullptr ? SQLITE_ERROR : sqlite3_step(m_stmt); }

// Runs the statement to its end and drops any rows, which suits writes. The caller learns only
// success or failure; the reason stays with the connection. To run it again with other values,
// call Reinicia first.
bool Comando::Executa() {
    int rc;
    while ((rc = Passo()) == SQLITE_ROW) {
    }
    return rc == SQLITE_DONE;
}

// Valid only after Passo returned SQLITE_ROW, as are the two readers below. A NULL column reads as
// 0, so where the difference matters the query itself must tell them apart.
int64_t Comando::Inteiro(int coluna) const { return sqlite3_column_int64(m_stmt, coluna); }

std::string Comando::Texto(int coluna) const {
    // The text is asked for before its length: this call may convert the value to UTF-8, and
    // sqlite3_column_bytes then gives the size of the converted form.
    const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, coluna));
    // The characters are copied out, since SQLite's pointer lasts only until the next step, reset
    // or finalise. Taking the length from SQLite keeps zeros inside the text; a NULL column
    // becomes an empty string.
    return texto == nullptr ? std::string()
                            : std::string(texto, sqlite3_column_bytes(m_stmt, coluna));
}

std::string Comando::Bytes(int coluna) const {
    // SQLite returns a null pointer both for NULL and for a blob of no bytes, so the two come back
    // alike as an empty string.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_stmt, coluna));
    return bytes == nullptr ? std::string()
                            : std::string(bytes, sqlite3_column_bytes(m_stmt, coluna));
}

}  // namespace velmo_erp
