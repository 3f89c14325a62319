# REML of the engine against lme4's, on a drawn herd: lme4 fits the
# repeatability animal model when the animal effect covers the animals with
# records and the animal rows of Zt are premultiplied by the upper Cholesky
# factor of their block of A (A = U'U, so Z U' b with b ~ N(0, I s2a) has
# variance Z A Z' s2a). The animals without records drop out of the marginal
# model, so both fit the same likelihood.
#
#   Rscript reml_against_lme4.R ENGINE_FIT SCRATCH_FOLDER
suppressPackageStartupMessages(library(lme4))
args <- commandArgs(trailingOnly = TRUE)
engine <- args[1]
folder <- args[2]
dir.create(folder, showWarnings = FALSE, recursive = TRUE)
failures <- 0
check <- function(ok, what) {
  cat(if (ok) "ok   " else "FAIL ", what, "\n", sep = "")
  if (!ok) failures <<- failures + 1
}

draw_herd <- function(seed, founders, generations, per_generation, truth) {
  set.seed(seed)
  n <- founders + generations * per_generation
  sire <- integer(n); dam <- integer(n)
  for (i in (founders + 1):n) {
    earlier <- seq_len(i - 1)
    sire[i] <- sample(earlier[earlier %% 2 == 1], 1)
    dam[i] <- if (runif(1) < 0.1) 0L else sample(earlier[earlier %% 2 == 0], 1)
  }
  a <- diag(n)  # the tabular method
  for (i in seq_len(n)) {
    for (j in seq_len(i - 1)) {
      v <- 0
      if (sire[i] > 0) v <- v + 0.5 * a[j, sire[i]]
      if (dam[i] > 0) v <- v + 0.5 * a[j, dam[i]]
      a[i, j] <- a[j, i] <- v
    }
    if (sire[i] > 0 && dam[i] > 0) a[i, i] <- 1 + 0.5 * a[sire[i], dam[i]]
  }
  value <- as.vector(t(chol(a)) %*% rnorm(n)) * sqrt(truth[1])
  sows <- which(seq_len(n) > founders & seq_len(n) %% 2 == 0)
  rows <- list()
  for (s in seq_along(sows)) {
    pe <- rnorm(1) * sqrt(truth[2])
    litters <- sample(1:4, 1)
    for (k in seq_len(litters)) {
      group <- sample(0:5, 1)
      class <- min(k - 1, 2)
      y <- 9 + 0.7 * group - 0.4 * class + value[sows[s]] + pe + rnorm(1) * sqrt(truth[3])
      rows[[length(rows) + 1]] <- data.frame(animal = sows[s], sow = s - 1, group = group, class = class, y = y)
    }
  }
  list(n = n, sire = sire, dam = dam, a = a, records = do.call(rbind, rows), sows = length(sows))
}

engine_file <- function(herd, path) {
  lines <- c(herd$n, paste(herd$sire, herd$dam),
             paste(nrow(herd$records), 6, 3, herd$sows),
             with(herd$records, paste(animal, sow, group, class, sprintf("%.17g", y))))
  writeLines(lines, path)
}

lme4_fit <- function(herd) {
  d <- herd$records
  d$animal <- factor(d$animal)
  d$sow <- factor(d$sow)
  d$group <- factor(d$group)
  d$class <- factor(d$class)
  lf <- lFormula(y ~ group + class + (1 | animal) + (1 | sow), data = d,
                 control = lmerControl(check.nobs.vs.nlev = "ignore", check.nobs.vs.nRE = "ignore"))
  term <- which(names(lf$reTrms$cnms) == "animal")
  rows <- (lf$reTrms$Gp[term] + 1):lf$reTrms$Gp[term + 1]
  animals <- as.integer(levels(lf$reTrms$flist$animal))
  u <- chol(herd$a[animals, animals])
  lf$reTrms$Zt[rows, ] <- u %*% lf$reTrms$Zt[rows, ]
  devfun <- do.call(mkLmerDevfun, lf)
  opt <- optimizeLmer(devfun, optimizer = "bobyqa", control = list(rhoend = 1e-10))
  m <- mkMerMod(environment(devfun), opt, lf$reTrms, fr = lf$fr)
  vc <- as.data.frame(VarCorr(m))
  c(additive = vc$vcov[vc$grp == "animal"], permanent = vc$vcov[vc$grp == "sow"],
    residual = vc$vcov[vc$grp == "Residual"], log_likelihood = as.numeric(logLik(m)))
}

for (seed in c(1, 2)) {
  herd <- draw_herd(seed, founders = 30, generations = 4, per_generation = 70, truth = c(1.2, 0.6, 2.4))
  path <- file.path(folder, sprintf("herd%d.txt", seed))
  engine_file(herd, path)
  ours <- as.numeric(strsplit(system2(engine, path, stdout = TRUE), " ")[[1]])
  theirs <- lme4_fit(herd)
  cat(sprintf("herd %d, %d records: engine %.9g %.9g %.9g logL %.12g (%d rounds); lme4 %.9g %.9g %.9g logL %.12g\n",
              seed, nrow(herd$records), ours[1], ours[2], ours[3], ours[4], as.integer(ours[5]),
              theirs[1], theirs[2], theirs[3], theirs[4]))
  check(ours[6] == 1, "the engine converged")
  for (k in 1:3) {
    check(abs(ours[k] - theirs[k]) <= 1e-5 * theirs[3], paste("variance", names(theirs)[k], "as lme4's"))
  }
  check(ours[4] >= theirs[4] - 1e-9, "the engine's likelihood is at least lme4's")
  check(abs(ours[4] - theirs[4]) < 1e-6, "the same highest likelihood")
  at <- as.numeric(system2(engine, c(path, "--at", sprintf("%.17g", theirs[1:3])), stdout = TRUE))
  check(abs(at - theirs[4]) < 1e-8, sprintf("the engine's likelihood at lme4's variances is lme4's (%.12g)", at))
}
if (failures > 0) quit(status = 1)
